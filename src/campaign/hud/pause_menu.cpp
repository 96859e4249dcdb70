/*
 * Builds the pause menu once, hidden, and then opens and closes that same panel. OpenMenu() stores
 * the input mask, locks the camera and refreshes what depends on the turn; CloseMenu() undoes the
 * lock and puts the mask back, so the two calls belong in pairs. The territory counter refreshes
 * itself each time it is enabled. Nodes are found again by the names given while building, so a
 * renamed node needs its lookups changed too.
 */
#include "campaign/hud/pause_menu.hpp"

#include "campaign/ai/campaign_bot.hpp"
#include "campaign/hud/campaign_camera.hpp"
#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/map_button.hpp"
#include "campaign/hud/side_flags.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/turn/campaign_progress.hpp"
#include "campaign/turn/end_game_controller.hpp"
#include "campaign/turn/turn_change.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/texts/campain_ui_texts.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "foundation/ui/kit.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

// These name the counter's entries both when they are built and when TerritoryCounterScript looks
// them up.
constexpr BySide<const char*> kSideNames{"Left", "Right"};
constexpr Vec2 kBarSize{9.6f, 0.36f};

void OpenRules() {
    // Each call makes a new instance, which keeps the prefab's own x and y and takes only its
    // depth from here.
    Node& rules = Prefabs::Make("Prefabs/Rules/Rules", CampainUIScript::TR.Get());
    rules.SetLocalPosition(Vec3(Vec2(rules.LocalPosition()), HudDepth::Rules));
}

void LaunchPlayerBot() {
    // Closing first puts back the input mask and unlocks the camera before the bot's routine
    // starts.
    CPM_PauseMenuControllerScript::CloseMenu();
    CampainPlayerBotScript::This->StartRoutine(CampainPlayerBotScript::StartTurnCoroutuine());
}

// The campaign's difficulty (DifficultyLevelTextScript).
std::string DifficultyText() {
    using Texts = MainMenuTexts::NewCampainMenuTexts;
    // The order has to follow the indexes of DifficultyLevel, and a new level needs an entry here,
    // or the lookup runs past the end. The final () fetches only the chosen text.
    constexpr Text kNames[]{Texts::Easy, Texts::Medium, Texts::Hard, Texts::Tutorial};
    return Texts::Difficulty() + " " + kNames[IndexOf(CampainDataScript::_BotDataForSave.DifficultyLevel)]();
}

void BuildTerritoryCounter(Node& counter) {
    counter.Attach<TerritoryCounterScript>();
    ui::Panel(counter, {10.8f, 2.9f}, ui::PanelStyle::Note);
    for (const Side side : kSides) {
        // The sign mirrors the two entries about the middle: with a Direction of 1 the flag stands
        // at -3.9 and the number, nearer the middle, at -1.6.
        const float outwards = -Direction(side);
        Node& entry = counter.Add(kSideNames[side], {0, 0.4f});
        CampaignFlag(entry.Add("Flag", {outwards * 3.9f, 0}), 1.7f, side);
        ui::Caption(entry.Add("Value"), {outwards * 1.6f, 0}, {2.4f, 1.2f}, ui::Number.Sized(1));
    }

    Node& bar = counter.Add("Bar", {0, -0.85f});
    bar.Attach<SpriteRenderer>("ui/solid", ui::Ink).SetSize(kBarSize + 0.08f);
    // This bar is always full and "Left" covers its share of it, so a single fill is enough to
    // show both sides.
    bar.Add("Right").Attach<SpriteRenderer>("ui/solid", CampainDataScript::GermanRegionColor).SetSize(kBarSize);
    bar.Add("Left")
        .Attach<SpriteRenderer>("ui/solid", CampainDataScript::BritianRegionColor)
        .SetSize(kBarSize)
        .SetFillFrom(SpriteRenderer::FillFrom::Left);

    const Front front = CampainDataScript::CurrentCampainName;
    // A threshold of 30 out of 40 regions gives (0.75 - 0.5) * 9.6 = 2.4. With every region held
    // by one side or the other, Left has enough when its fill reaches the mark at 2.4, and Right
    // when that fill has shrunk to the mark at -2.4. The 1.f keeps the division from being cut to
    // a whole number.
    const float victoryX = (1.f * kVictoryThresholds[front] / RegionCountOf(front) - 0.5f) * kBarSize.x;
    for (const float x : {-victoryX, victoryX})
        bar.Add("Victory", {x, 0}).Attach<SpriteRenderer>("ui/solid", ui::Danger).SetSize({0.08f, 0.6f});
}

void BuildButtons(Node& buttons) {
    using Texts = CampainUITexts::CampainPauseMenu;
    // The buttons stand 1.7 apart from Continue at -0.6 down to Quit at -5.7, whatever the order
    // below, which leaves 0.3 between them.
    constexpr Vec2 kSize{8, 1.4f};
    // Rules opens the rules window over the map (CPM_RulesButtonScript).
    ui::Button<MapButtonScript>(buttons.Add("Rules"), {0, -2.3f}, {.Size = kSize, .Caption = Texts::Rules},
                                OpenRules);
    // Continue closes the menu (CPM_ContinueButtonScript).
    ui::Button<MapButtonScript>(buttons.Add("Continue"), {0, -0.6f},
                                {.Size = kSize, .Face = ui::Face::Go, .Caption = Texts::Continue},
                                CPM_PauseMenuControllerScript::CloseMenu);
    // Quit goes back to the main menu (CPM_QuitButtonScript).
    ui::Button<MapButtonScript>(buttons.Add("Quit"), {0, -5.7f},
                                {.Size = kSize, .Face = ui::Face::Danger, .Caption = Texts::Quit},
                                RegionsControllerScript::SaveAndQuitToMainMenu);
    // The planner has the computer plan the player's turn (LaunchPlayerBotButtonScript).
    ui::Button<MapButtonScript>(buttons.Add("Planner"), {0, -4},
                                {.Size = kSize, .Caption = CampainUITexts::PlanTurn, .Icon = "icons/planner"},
                                LaunchPlayerBot);
}

}  // namespace

void CPM_PauseMenuControllerScript::OpenMenu() {
    Adverts::ShowBanner("right");
    // Read before OpenWindow(), so that it is the mask from before the menu which CloseMenu() puts
    // back.
    THIS->inputMaskIndexBeforeWindowEnabled_ = InputControllerScript::GetCurrentInputMaskIndex();
    // In the computer's turn the map can be dragged under the modal mask too.
    CampainCameraScript::This->SetLocked(true);
    Panel().Find("Date").Get<Label>().SetText(CurrentCampaignDate());
    Node& planner = Panel().Find("Buttons/Planner");
    // The collider decides whether the button takes a tap and the tint only shows it, so both
    // follow the same condition, anew at each opening.
    planner.Get<Collider>().SetEnabled(IsPlayersTurn());
    planner.SetTint(kWhite.WithAlpha(IsPlayersTurn() ? 1 : 0.4f));
    CampainUIScript::OpenWindow(Panel());
}

void CPM_PauseMenuControllerScript::CloseMenu() {
    Adverts::DestroyBanner();
    CampainUIScript::CloseWindow(Panel());
    CampainCameraScript::This->SetLocked(false);
    InputControllerScript::ChangeInputCollidersMask(THIS->inputMaskIndexBeforeWindowEnabled_);
}

void TerritoryCounterScript::OnEnable() {
    TR = Self();
    const BySide<int>& held = EndGameCampainController::NumberOfRegionsBySide;
    for (const Side side : kSides)
        Self().Find(kSideNames[side]).Find("Value").Get<Label>().SetText(ToText(held[side]));
    // Holdings of 12 and 28 fill 0.3 of the bar. The sum is the divisor, so at least one region
    // has to be held.
    Self()
        .Find("Bar/Left")
        .Get<SpriteRenderer>()
        .SetFill(1.f * held[Side::Left] / (held[Side::Left] + held[Side::Right]));
}

std::string CurrentCampaignDate() {
    return CampaignDate(CampainDataScript::_BotDataForSave, CampainDataScript::AttackersTag);
}

void BuildPauseMenu(Node& hud) {
    // The script sits on this root and not on the window, which is hidden. Panel() takes the
    // root's first child, so the window has to stay the first one added.
    Node& root = hud.Add("PauseMenu");
    root.Attach<CPM_PauseMenuControllerScript>();
    // Midway between the top panel and the bottom edge, which also leaves room for a tutorial's message.
    Node& panel = root.Add("Window", {0, -0.9f}, HudDepth::PauseMenu).SetActive(false);
    ui::Modal(panel, {12.6f, 14.4f});
    ui::Caption(panel.Add("Date"), {0, 5.9f}, {11, 1.5f}, ui::Title.Sized(1.25f));
    ui::Rule(panel.Add("Rule"), {0, 4.95f}, 10.8f);
    // Written only here, so the campaign's data has to be loaded before the HUD is built; the date
    // gets its text in OpenMenu().
    ui::Caption(panel.Add("Difficulty"), {0, 4.25f}, {11, 1}, ui::Body, DifficultyText());
    BuildTerritoryCounter(panel.Add("TerritoryCounter", {0, 2.1f}));
    BuildButtons(panel.Add("Buttons"));
}

}  // namespace parapet
