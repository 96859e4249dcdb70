/*
 * Passes the turn from one side to the other. The player's End Round button first asks for
 * confirmation, and Yes runs EndTurnProcess, which carries out the orders and then either loads
 * the battle or changes the turn on the map. For the computer's turn a single button replaces the
 * turn controls, and tapping it brings them back and lets the bot end its turn.
 */
#include "campaign/turn/end_turn.hpp"

#include "campaign/ai/campaign_bot.hpp"
#include "campaign/hud/campaign_camera.hpp"
#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/map_buttons.hpp"
#include "campaign/hud/top_panel.hpp"
#include "campaign/hud/window_parts.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/turn/end_game_controller.hpp"
#include "campaign/turn/round_end.hpp"
#include "campaign/turn/turn_change.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/scene_manager.hpp"
#include "foundation/texts/campain_ui_texts.hpp"

namespace parapet {
namespace {

// Seconds in which the counters run to their numbers of the new turn.
constexpr float kCounterTime = 1;

}  // namespace

void EndRoundButtonScript::Clicked() {
    Prefabs::Make(WindowEndTurnScript::kTemplate, CampainUIScript::TR.Get());
}

void EndRoundButtonScript::EndTurnProcess() {
    CampainUIScript::ResetChoosedRegion();
    // The call switches between the modes, so it is made only from Craft mode; from the other one
    // it would enter Craft mode.
    if (CampainUIScript::IsCraftMode())
        CampainUIScript::SwitchCurrentPlayerInteractionWithRegionsMode();

    RegionMap& regions = RegionsControllerScript::Regions;
    const BattleRoster roster = EndTransitionsRound(regions, EndGameCampainController::Statistics);
    Messenger<>::Broadcast(GameEvent::campain_END_ROUND, MessengerMode::DONT_REQUIRE_LISTENER);

    if (roster.HasBattle()) {
        PrepareBattle(roster);
        // The save needs the battle that PrepareBattle has just set up, and it must be written
        // before the scene is left.
        RegionsControllerScript::Save(BattleQuitData::OfCurrentBattle());
        Adverts::ShowInterstitial();
        SceneManagerScript::LoadScene(SceneManagerScript::GameSceneName);
    } else {
        // The turn changes before the save, so a loaded game continues with the next side's turn
        // and does not carry out the same orders twice.
        ChangeTurnWithoutBattle(regions);
        RegionsControllerScript::Save();
        RegionsControllerScript::BeginTurn(kCounterTime);
    }
}

void WindowEndTurnScript::OnEnable() {
    // Each tap on End Round makes a new window, so the static handlers reach the current one
    // through This.
    This = this;
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::ModalMask);
}

void WindowEndTurnScript::YesButtonClicked() {
    // Nothing after this touches the window. The modal mask from OnEnable is still set when
    // EndTurnProcess starts; only No puts the normal mask back itself.
    This->Self().Destroy();
    EndRoundButtonScript::EndTurnProcess();
}

void WindowEndTurnScript::NoButtonClicked() {
    This->Self().Destroy();
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::NormalMask);
}

void EndBotsTurnButtonScript::Show() {
    Prefabs::Make(kTemplate, CampainUIScript::TR.Get());
    SetWaiting(true);
}

void EndBotsTurnButtonScript::SetWaiting(bool isWaiting) {
    CampainUIScript::TurnControls->SetActive(!isWaiting);
    TopPanelAddValuesButtonScript::This->Self().SetActive(!isWaiting);

    // While the computer's arrows are on show, the mode button, the pause button and the camera
    // move to the layer that BuildEndBotsTurnButton gives the waiting button, so they take input
    // together with it. Passing false moves them back.
    const int layer = isWaiting ? Layers::FreezeTimeInputColliders : Layers::InputColliders;
    ChangeRegionsModeButtonScript::This->Self().SetLayer(layer);
    CampainPauseButtonScript::This->Self().SetLayer(layer);
    CampainCameraScript::This->Col->Self().SetLayer(layer);
}

void EndBotsTurnButtonScript::Clicked() {
    Self().Destroy();
    // Undoes what Show did before the bot ends its turn. The check keeps EndTurn from running when
    // the turn is already the player's.
    SetWaiting(false);
    if (!IsPlayersTurn())
        CampainBotScript::EndTurn();
}

void BuildEndTurnWindow(Node& root) {
    root.SetLocalPosition(Vec3(0, 0, HudDepth::Announcement)).Attach<WindowEndTurnScript>();
    QuestionBody(root, ui::Title);
    root.Find("Question").Get<Label>().SetText(CampainUITexts::EndTurnQuestion());
    // No keeps the turn going (WindowEndTurnNoButtonScript), Yes ends it (WindowEndTurnYesButtonScript).
    ui::Button<MapButtonScript>(root.Add("No"), kQuestionLeftButton,
                                {.Size = kQuestionButtonSize, .Caption = CampainUITexts::No},
                                WindowEndTurnScript::NoButtonClicked);
    ui::Button<MapButtonScript>(
        root.Add("Yes"), kQuestionRightButton,
        {.Size = kQuestionButtonSize, .Face = ui::Face::Go, .Caption = CampainUITexts::Yes},
        WindowEndTurnScript::YesButtonClicked);
}

void BuildEndBotsTurnButton(Node& root) {
    CornerButtonBody(root.SetLayer(Layers::FreezeTimeInputColliders), 1, kTurnButtonInset,
                     "campaign/button/end_enemy_turn");
    root.Attach<EndBotsTurnButtonScript>();
}

}  // namespace parapet
