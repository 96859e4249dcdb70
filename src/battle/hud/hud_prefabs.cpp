/*
 * Assembles the node trees of the battle's HUD in code and attaches the scripts that run them.
 * BuildBattleHud hangs the standing parts under one hud node, while the quit and results windows
 * are registered under prefab names and made on demand. Builders and scripts meet through node
 * names: the scripts look up children such as "Gauge", "CheckMark" or "PauseMenu" with Find, so a
 * name changed here must change there too. The pause menu is built hidden, and several of its
 * scripts rely on that.
 */
#include "battle/hud/hud_prefabs.hpp"

#include "battle/field/all.hpp"
#include "battle/hud/battle_camera.hpp"
#include "battle/hud/crew_buttons.hpp"
#include "battle/hud/draw_timer.hpp"
#include "battle/hud/pause_menu.hpp"
#include "battle/hud/rain_settings.hpp"
#include "battle/hud/results_window.hpp"
#include "battle/hud/reward_buttons.hpp"
#include "battle/hud/support_buttons.hpp"
#include "battle/supports/support_prefabs.hpp"
#include "battle/world.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/texts/battlefield_scene_texts.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "foundation/ui/kit.hpp"

namespace parapet {
namespace {

using Texts = BattlefieldSceneTexts;

constexpr float kTopRowY = 7.8f;
constexpr float kCornerButtonSize = 1.6f;
constexpr float kPauseMenuZ = -0.2f;
// A smaller z lies further in front, which is why the quit window subtracts from the menu's z. The
// rules are opened from the menu, so they take a lower value than its -0.2.
constexpr float kRulesWindowZ = -0.32f;
// The number of fields in the speed editor. DefaultSpeedLevels fills only two or three of them.
constexpr int kSpeedLevelRows = 5;

// The left part of the pause menu, which holds the settings.
constexpr float kSettingsX = -3.6f;
// Centred on -3.6, the settings reach from -10.3 to 3.1. The button column, 6.2 wide around 7.2,
// reaches from 4.1 to 10.3, so the 22.6 wide menu keeps a margin of 1 on both sides and a gap of 1
// between the two parts.
constexpr float kSettingsWidth = 13.4f;

// Both looks, locked and unlocked, are built at once, and SupportButtonScript::SetLocked later
// shows one of them. The script is attached last, after the children that it looks up by name.
void BuildSupportButton(Node& button, SupportKind kind) {
    DressControlButton(button, SupportIcon(kind), ui::Go);
    DressLockedControlButton(button.Add("LockedStateObjects").SetActive(false), SupportIcon(kind));
    Node& parts = button.Find("UnlockedStateObjects");
    parts.Find("Text").Attach<TextCountScript>(kind);
    parts.Add("Selection").SetActive(false).Attach<SpriteRenderer>("hud/button_selection");
    button.Attach<SupportButtonScript>(kind);
}

void BuildControlBar(Node& bar) {
    SpriteRenderer& steel =
        bar.Add("Steel", {0, world::kControlBarY}).Attach<SpriteRenderer>("hud/control_bar");
    // The strip is stretched to the width of the view and keeps the height of its picture.
    steel.SetSize({ui::kWholeView.x, steel.Size().y});
    CrewsButtonsController::Build(bar);
    for (const SupportKind kind : kSupportKinds) {
        // Supports take negative places: with four kinds they run from -4 to -1 in the order of
        // kSupportKinds. The cast keeps the subtraction signed.
        const Vec2 place = ControlButtonPlace(IndexOf(kind) - static_cast<int>(kSupportKinds.size()));
        BuildSupportButton(bar.Add(std::string(kSupportNames[kind]) + "Button", place), kind);
    }
}

void BuildDrawTimer(Node& timer) {
    ui::Panel(timer, {3.1f, 1.5f}, ui::PanelStyle::Dark);
    ui::Icon(timer.Add("Icon"), {-0.75f, 0}, "hud/hourglass", 0.9f);
    ui::Caption(timer.Add("Text"), {0.45f, 0}, {1.5f, 1.3f}, ui::NumberLight.Sized(1));
    timer.Attach<AudioSource>(AudioClip::Load("Sounds/DrawWarning"));
    timer.Attach<DrawTimerScript>();
}

// The pause button's x of 0 holds only until its OnStart, which calls AnchorToCorner(-1). Its
// "PausedIcon" starts hidden, and ShowPaused swaps it with "Icon".
void BuildCornerButtons(Node& hud) {
    Node& pause = hud.Add("PauseButton").SetLayer(Layers::InputColliders);
    ui::Button<GameScene_PauseButtonScript>(pause, {0, kTopRowY},
                                            ui::Square("ui/glyph/pause", ui::Face::Dark, kCornerButtonSize));
    ui::Icon(pause.Add("PausedIcon").SetActive(false), {}, "ui/glyph/play", 1, ui::Paper);

    Node& speed = hud.Add("SpeedButton").SetLayer(Layers::InputColliders);
    ui::Button<ChangeGameSpeedButtonScript>(speed, {0, kTopRowY},
                                            {.Size = {2.1f, kCornerButtonSize}, .TextSize = 0.8f});
}

void BuildSpeedEditor(Node& editor) {
    constexpr Vec2 kFieldSize{2.2f, 1.25f};
    constexpr float kPitch = 2.5f;
    ui::Panel(editor, {kSettingsWidth, 3.7f}, ui::PanelStyle::Inset);
    ui::Caption(editor.Add("Title"), {0, 0.95f}, {kSettingsWidth - 0.7f, 1.4f}, ui::Heading.Sized(0.62f));
    // RowLabels collects the labels under this node as the speed levels, so nothing but the level
    // fields may put a label here. The title therefore hangs on the editor itself.
    Node& rows = editor.Add("Rows", {0, -0.75f});
    for (int row = 0; row < kSpeedLevelRows; ++row) {
        Node& field = rows.Add("Level" + ToText(row));
        // Centres the row of fields: five of them stand at -5, -2.5, 0, 2.5 and 5. With a width of
        // 2.2 they leave gaps of 0.3 and end at 6.1, inside the panel's half width of 6.7.
        const float x = kPitch * (row - (kSpeedLevelRows - 1) / 2.f);
        ui::FieldBody(field, {x, 0}, kFieldSize);
        field.Attach<GS_PM_TimeSpeedButtonScript>();
        field.Attach<GameSpeedLevelInputFieldScript>();
    }
    editor.Attach<GS_PM_TimeSpeedLevelsButtonsControllerScript>();
}

void BuildRainSettings(Node& settings) {
    constexpr float kRowY = 0.8f;
    constexpr Vec2 kCaptionPlace{-3.2f, 0};
    constexpr Vec2 kCaptionBox{5.6f, 1.2f};
    constexpr float kControlsX = 3.1f;
    const TextStyle caption = ui::Heading.Sized(0.66f);
    ui::Panel(settings, {kSettingsWidth, 3.7f}, ui::PanelStyle::Inset);

    // The whole row takes the press.
    Node& checkBox = settings.Add("EnableRain", {0, kRowY});
    checkBox.Attach<Collider>(Shape::Box({kSettingsWidth - 1, 1.3f}));
    ui::Caption(checkBox.Add("Text"), kCaptionPlace, kCaptionBox, caption, Texts::EnableRainText);
    checkBox.Add("Box", {kControlsX, 0}).Attach<SpriteRenderer>("ui/field").SetSize({1.15f, 1.15f});
    // The mark is a node apart from the box because its active state is also what
    // EnableRainButtonScript reads to learn whether the rain is on.
    ui::Icon(checkBox.Add("CheckMark"), {kControlsX, 0}, "ui/glyph/check", 0.95f, ui::Go);
    checkBox.Attach<EnableRainButtonScript>();

    Node& row = settings.Add("RainVolume", {0, -kRowY});
    // Attached before "Gauge" exists, although its OnEnable looks that node up. This works because
    // BuildPauseMenu has already made the menu inactive.
    ChangeRainVolumeScript& volume = row.Attach<ChangeRainVolumeScript>();
    ui::Caption(row.Add("Text"), kCaptionPlace, kCaptionBox, caption, Texts::RainSoundText);
    // The same picture is drawn twice in one place: a faint one that stays whole, and over it the
    // gauge, filled from the left as far as the volume goes.
    ui::Icon(row.Add("Scale"), {kControlsX, 0}, "hud/volume_bars", 3.4f, ui::Faded.WithAlpha(0.3f));
    ui::Icon(row.Add("Gauge"), {kControlsX, 0}, "hud/volume_bars", 3.4f, ui::Go)
        .SetFillFrom(SpriteRenderer::FillFrom::Left);
    // The buttons stand at 3.1 - 2.55 = 0.55 and 3.1 + 2.55 = 5.65. The action outlives this call,
    // so it copies the sign; the script it refers to sits on the row that holds the buttons.
    const auto addButton = [&](std::string name, std::string_view glyph, float sign) {
        ui::Button<ActionButtonScript>(row.Add(std::move(name)), {kControlsX + 2.55f * sign, 0},
                                       ui::Square(glyph, ui::Face::Dark, 1.2f),
                                       [&volume, sign] { volume.ChangeRainVolume(sign); });
    };
    // The volume's steps down and up (ChangeRainVolumeMinusButtonScript, ChangeRainVolumePlusButtonScript).
    addButton("Minus", "ui/glyph/minus", -1);
    addButton("Plus", "ui/glyph/plus", 1);
}

// Only z is replaced; x and y stay as the prefab sets them.
void OpenRules() {
    Node& rules = Prefabs::Make("Prefabs/Rules/Rules", &ALL::UI());
    rules.SetLocalPosition(Vec3{Vec2{rules.LocalPosition()}, kRulesWindowZ});
}

void BuildExtraCrewsButton(Node& button) {
    constexpr Vec2 kSize{3.2f, 1.5f};
    ui::Button<IncreasePurchasedCrewButton>(button, kPauseMenuSpareSlot,
                                            {.Size = kSize, .Face = ui::Face::Paper});
    // The kind is drawn by lot, so the picture shows men of no kind.
    ui::Icon(button.Add("Picture"), {-0.72f, 0}, "hud/reinforcements", 1.4f);
    // The text is fixed, so it must be kept equal to kCrewsPerReward in reward_buttons.cpp.
    ui::Caption(button.Add("Count"), {0.6f, 0}, {1.4f, 1.2f}, ui::Number.Sized(0.85f), "+3");
}

void BuildPauseMenu(Node& menu) {
    constexpr float kColumnX = kPauseMenuSpareSlot.x;
    // The menu is made inactive before any script is attached. Otherwise
    // GameScene_PauseMenuScript::OnEnable could announce a pause and ask for a banner while the
    // battle is still being set up.
    ui::Modal(menu.SetActive(false), {22.6f, 12.4f});
    menu.Attach<GameScene_PauseMenuScript>();
    BuildSpeedEditor(menu.Add("SpeedLevels", {kSettingsX, 3.3f}));
    BuildRainSettings(menu.Add("Rain", {kSettingsX, -0.85f}));
    Node& advert = menu.Add("WatchAd");
    ui::Button<GS_PM_WatchAdButtonScript>(
        advert, {kSettingsX, -4.2f},
        {.Size = {kSettingsWidth, 1.9f}, .Face = ui::Face::Paper, .TextSize = 0.62f})
        .Caption()
        .SetBox({kSettingsWidth - 2.6f, 1.7f})
        .Self()
        .SetLocalPosition(Vec2{0.8f, 0});
    // The caption is narrowed to 10.8 and moved right by 0.8, so it starts at -4.6. That leaves
    // the left end free for this icon, whose middle is at 1.15 - 6.7 = -5.55.
    ui::Icon(advert.Add("Icon"), {1.15f - kSettingsWidth / 2, 0}, "icons/video", 1.4f);

    ui::Button<GameScene_PauseMenuContinueButtonScript>(menu.Add("Continue"), {kColumnX, 4.1f},
                                                        {.Size = {kPauseMenuButtonSize.x, 2.1f},
                                                         .Face = ui::Face::Go,
                                                         .Caption = Texts::Continue,
                                                         .TextSize = 0.9f});
    ui::Button<ActionButtonScript>(menu.Add("Rules"), {kColumnX, 1.8f},
                                   {.Size = kPauseMenuButtonSize, .Caption = MainMenuTexts::Rules}, OpenRules);
    ui::Rule(menu.Add("Rule"), {kColumnX, 0.2f}, kPauseMenuButtonSize.x - 0.6f);
    // The mode is checked only while the menu is built, so BattleData::BattleMode must be set
    // before BuildBattleHud runs.
    if (BattleData::BattleMode != BattleData::BattleModes::Atriction)
        BuildExtraCrewsButton(menu.Add("ExtraCrews"));
    ui::Button<GameScene_PauseMenuQuitButtonScript>(
        menu.Add("Quit"), {kColumnX, -4.4f},
        {.Size = kPauseMenuButtonSize, .Face = ui::Face::Danger, .Caption = Texts::Quit});
}

void BuildQuitWindow(Node& root) {
    using Window = GameScene_QuitWindowScript;
    ui::Modal(root, {14, 6});
    // Left without text here, since the question depends on the mode and is written by the
    // window's OnCreate. For that reason the script is attached after this node has been added.
    ui::Caption(root.Add("Question"), {0, 1.05f}, {12.4f, 2.4f}, ui::Heading.Sized(0.82f));
    // Yes gives the battle up (GameScene_QuitWindowYesButtonScript), No goes back to the pause menu
    // (GameScene_QuitWindowNoButtonScript).
    ui::Button<ActionButtonScript>(
        root.Add("Yes"), {3, -1.45f},
        {.Size = {4.6f, 1.4f}, .Face = ui::Face::Danger, .Caption = Texts::QuitWindowTexts::Yes},
        Window::YesButtonClicked);
    ui::Button<ActionButtonScript>(root.Add("No"), {-3, -1.45f},
                                   {.Size = {4.6f, 1.4f}, .Caption = Texts::QuitWindowTexts::No},
                                   Window::NoButtonClicked);
    root.Attach<Window>();
}

}  // namespace

// Must run before either window is made, because Prefabs::Make finds them by these names.
void RegisterHudPrefabs() {
    Prefabs::Register(std::string(GameScene_QuitWindowScript::kPrefab), BuildQuitWindow);
    Prefabs::Register(std::string(WindowBattleEndedStatsScript::kPrefab), WindowBattleEndedStatsScript::Build);
}

void BuildBattleHud(Node& hud) {
    UIMoveCameraScript::Build(hud);
    BuildControlBar(hud.Add("ControlPanel"));
    BuildDrawTimer(hud.Add("DrawTimer", {0, kTopRowY}));
    BuildCornerButtons(hud);
    BuildPauseMenu(hud.Add("PauseMenu", {}, kPauseMenuZ));
}

}  // namespace parapet
