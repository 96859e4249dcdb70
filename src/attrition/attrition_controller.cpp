/*
 * Turns a running battle into the endless mode. InstantiateMe makes the controller's node under
 * ALL, and OnStart then attaches the opponent, swaps the stalemate countdown for the mode's
 * labels, and starts the income, which GameEnded stops. Both sides' money lives in the records by
 * side, which the HUD and the opponent reach through PlayerRecord and EnemyRecord.
 */
#include "attrition/attrition_controller.hpp"

#include "attrition/attrition_hud.hpp"
#include "attrition/attrition_opponent.hpp"
#include "attrition/intro_window.hpp"
#include "attrition/upgrades/battle_upgrade_menu.hpp"
#include "battle/field/all.hpp"
#include "battle/hud/draw_timer.hpp"
#include "battle/units/draw_checker.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/bus/messenger.hpp"
#include "state/battle_data.hpp"

namespace parapet {

void AtrictionModeControllerScript::InstantiateMe() {
    Prefabs::Make(kTemplate, ALL::TR.Get());
}

void AtrictionModeControllerScript::GameEnded() {
    if (This)
        This->StopRoutine(This->PlusMoneyCoroutine);
}

// The mode alone is not enough: until OnStart has attached the opponent, the answer is false.
bool AtrictionModeControllerScript::IsAtrictionModeVsBot() {
    return BattleData::BattleMode == BattleData::BattleModes::Atriction && AtrictionModeBotScript::This;
}

void AtrictionModeControllerScript::DestroyAllCrews_RewardPlayer() {
    Messenger<>::Broadcast(GameEvent::AtrictionMode::PLAYERS_CREW_GET_VICTORY_POINT,
                           MessengerMode::DONT_REQUIRE_LISTENER);
    Adverts::ShowInterstitial();
}

AtrictionDataForSave& AtrictionModeControllerScript::PlayerRecord() {
    return AtrictionModeData::_DataForSave[BattleData::PlayerSide()];
}

AtrictionDataForSave& AtrictionModeControllerScript::EnemyRecord() {
    return AtrictionModeData::_DataForSave[BattleData::EnemySide()];
}

void AtrictionModeControllerScript::OnFocusChanged(bool focused) {
    if (!focused)
        AtrictionModeData::SaveData();
}

void AtrictionModeControllerScript::OnStart() {
    This = this;
    // Static, so the counts of the battle before would otherwise carry over.
    MinesData::ProducedMinesBySide = {};
    // The ordinary opponent on this node does nothing in this mode.
    ALL::TR->Find("BotController").Attach<AtrictionModeBotScript>();

    // The labels take their parent and position from the countdown's node, so they are made before
    // it is destroyed.
    AddAttritionLabels(*DrawTimerScript::GO);
    DrawTimerScript::Destroy();
    DrawCheckerScript::Destroy();

    PlusMoneyCoroutine = StartRoutine(PlusMoneyPerSecondCoroutine());
    GS_AM_OpenUpgradeMenuButtonScript::InstantiateMe();
    AtrictionModeWindowIntroScript::InstantiateMe();
}

Routine AtrictionModeControllerScript::PlusMoneyPerSecondCoroutine() {
    for (float fractionPartOfSeconds = 0;;) {
        co_await NextFrame{};
        // Pays once for each whole second and keeps the rest. Frames of 0.4 s add up to 1.2, which
        // pays once and leaves 0.2; a single frame of 2.5 s pays twice and leaves 0.5.
        for (fractionPartOfSeconds += Time::Delta(); fractionPartOfSeconds >= 1; fractionPartOfSeconds -= 1) {
            PlayerRecord().PlusMoney(PlayerRecord().Upgrades._IncomeMoneyCharacts.IncomeMoneyPerSecond, true);
            EnemyRecord().PlusMoney(EnemyRecord().Upgrades._IncomeMoneyCharacts.IncomeMoneyPerSecond, false);
        }
    }
}

}  // namespace parapet
