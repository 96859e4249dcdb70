#include "campaign/ai/campaign_bot.hpp"

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/turn/end_game_controller.hpp"
#include "campaign/turn/end_turn.hpp"
#include "state/campaign_data.hpp"

namespace parapet {

Routine CampainBotScript::StartTurnCoroutuine() {
    co_await NextFrame{};
    if (EndGameCampainController::IsCampainEnded)
        co_return;
    co_await NextFrame{};
    EndBotsTurnButtonScript::Show();
}

void CampainBotScript::EndTurn() {
    CampainDataScript::_BotDataForSave.Plus1Turn();
    EndRoundButtonScript::EndTurnProcess();
}

Routine CampainPlayerBotScript::StartTurnCoroutuine() {
    CampainUIScript::ResetChoosedRegion();
    co_return;
}

}  // namespace parapet
