/*
 * Launches the custom battle, saves the window's settings and applies unlocks. A launch copies the
 * window's state into BattleData step by step, lets the crew fields add theirs through a
 * broadcast, and loads the game scene last. Saving and unlocking both go through a record read
 * from the window, but an unlock also updates the stored record separately.
 */
#include "menu/custom_battle/window_buttons.hpp"

#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/scene_manager.hpp"
#include "menu/custom_battle/single_game_window.hpp"
#include "state/battle_data.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

using Window = MainMenuSingleGameWindowScript;

// Whatever the window shows, the tutorial is one crew against one, with a mortar strike and no mines.
void SetUpTutorialBattle() {
    constexpr int kFieldLength = 5;
    BattleData::SetTutorialCrewsCharacts();
    BattleData::SetNumberOfSupports(SupportKind::Mortar, BattleData::PlayerSide(), 1);
    BattleData::SetFieldLength(kFieldLength);
    // Sets every kind on both sides, so no count sent by the crew fields is left over.
    for (Side side : kSides) {
        for (CrewKind kind : kCrewKinds)
            BattleData::FORSINGLEMODE_SetNewAttOrDefCrewsCountBeforeBattle(side, kind,
                                                                           kind == CrewKind::Rifleman ? 1 : 0);
    }
    BattleData::NumberOfMinesBeforeBattle = 0;
}

}  // namespace

void MainMenuSingleGameLaunchBattleButtonScript::Clicked() {
    // A locked kind has no field to overwrite the last battle's stock.
    BattleData::NumberOfSupportsInBattle.Clear();

    BattleData::SetBattleMode(BattleData::BattleModes::Single);
    BattleData::SetFieldLength(Window::_SliderMainMenuFieldSizeScript->FieldLengthInParts());
    Window::TrenchSliders->SetTrenchesPositionsInBattleData();
    BattleData::PlusMinesCount(Window::_NumberOfMinesInputFieldScript->Value());
    BattleData::SetDefaultCharacts();
    // The crew fields write their counts in answer to this. The tutorial's setup has to follow, or
    // those counts would replace its own.
    Messenger<>::Broadcast(GameEvent::SG_LAUNCH_BATTLE_BUTTON_PRESSED);
    if (BattleData::IsTutorial())
        SetUpTutorialBattle();
    // The support fields send their counts only when disabled, so the stock cleared above is
    // filled after this call.
    SceneManagerScript::LoadScene(SceneManagerScript::GameSceneName);
}

void SaveSingleGameWidnowSettingsButtonScript::Clicked() {
    // The notice appears only if the save reports success.
    if (SaveLoadScript::SaveMainMenuSingleGameWindowScript(Window::GetCurrentInputedDataForSave()))
        Self().Find("Saved").SetActive(true);
}

Routine MM_SaveButtonOutputTextScript::Fade() {
    constexpr float kLifetime = 1;
    // Alpha falls with the time left: frames of 0.1 s give 0.9, 0.8 and so on. A first frame of a
    // second or more hides the label at once.
    for (float left = kLifetime - Time::Delta(); left > 0; left -= Time::Delta()) {
        Self().Get<Label>().SetAlpha(left / kLifetime);
        co_await NextFrame{};
    }
    Self().SetActive(false);
}

void MM_UnlockButtonScript::RewardFunc() {
    // The file keeps its own counts: what the window shows is saved only on request.
    SingleGameSaveData saved = SaveLoadScript::LoadMainMenuSingleGameWindowData();
    unlock_(saved);
    SaveLoadScript::SaveMainMenuSingleGameWindowScript(saved);

    SingleGameSaveData shown = Window::GetCurrentInputedDataForSave();
    unlock_(shown);
    // Switches rows without touching the counts. If the file holds 5 and the window shows an
    // unsaved 9, the file keeps 5 and the window keeps 9.
    Window::ShowUnlocks(shown);
}

}  // namespace parapet
