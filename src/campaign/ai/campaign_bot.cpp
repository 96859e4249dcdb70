/*
 * Runs the two planners as coroutines on the campaign map: the full turn for the computer, and
 * attacks and transfers alone for the player, whose production is left untouched. Each waits a
 * frame, gives up if the campaign has ended, changes the shared region map and then refreshes it.
 * The computer's turn then pauses at a button, and EndTurn carries on from there.
 */
#include "campaign/ai/campaign_bot.hpp"

#include "campaign/ai/build_planner.hpp"
#include "campaign/ai/order_planner.hpp"
#include "campaign/hud/campaign_ui.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/turn/end_game_controller.hpp"
#include "campaign/turn/end_turn.hpp"
#include "campaign/turn/turn_change.hpp"
#include "state/campaign_data.hpp"

namespace parapet {

void CampainBotScript::OnStart() {
    CampainDataScript::_BotDataForSave.InitPlanningValues();
}

// The first wait lets the scene finish starting, and the map save, before anything is planned.
Routine CampainBotScript::StartTurnCoroutuine() {
    co_await NextFrame{};
    if (EndGameCampainController::IsCampainEnded)
        co_return;
    PlanComputerTurn(RegionsControllerScript::Regions, CampainDataScript::CurrentCampainName,
                     SideOf(CampainDataScript::EnemyRegionTag), CampainDataScript::_BotDataForSave,
                     CampainDataScript::EnemyRecord());
    RegionsControllerScript::RefreshRegions();
    co_await NextFrame{};
    EndBotsTurnButtonScript::Show();
}

// The turn is counted only here, after planning, because the production planner takes the current
// turn's plans from this same record.
void CampainBotScript::EndTurn() {
    CampainDataScript::_BotDataForSave.Plus1Turn();
    EndRoundButtonScript::EndTurnProcess();
}

void CampainPlayerBotScript::OnStart() {
    CampainDataScript::_PlayerBotDataForSave.InitPlanningValues();
}

Routine CampainPlayerBotScript::StartTurnCoroutuine() {
    // The conditions are tested after the wait, so they hold for the frame in which the orders are
    // given.
    co_await NextFrame{};
    // Orders of both sides in one turn would corrupt the map.
    if (EndGameCampainController::IsCampainEnded || !IsPlayersTurn())
        co_return;
    CampainUIScript::ResetChoosedRegion();
    const Side side = SideOf(CampainDataScript::PlayerRegionTag);
    PlanAttacks(RegionsControllerScript::Regions, side);
    TransitCrewsTowardNearestOpponentRegions(RegionsControllerScript::Regions, side);
    RegionsControllerScript::RefreshRegions();
}

}  // namespace parapet
