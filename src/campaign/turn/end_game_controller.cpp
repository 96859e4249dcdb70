/*
 * Counts the regions of each side and ends the campaign when CampaignWinner names one. The counts
 * must be refreshed before the victory check, which only reads them.
 */
#include "campaign/turn/end_game_controller.hpp"

#include <algorithm>

#include "campaign/hud/campaign_camera.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/turn/campaign_progress.hpp"
#include "campaign/turn/ended_window.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"

namespace parapet {

bool EndGameCampainController::InputData::IsEnabledForInput(int id) {
    return std::ranges::find(EnabledForInputCollidersIDs, id) != EnabledForInputCollidersIDs.end();
}

void EndGameCampainController::LoadStatistics() {
    // Without saved statistics the totals start empty. The flag is static, so it is reset here for
    // the campaign being loaded.
    Statistics = SaveLoadScript::LoadCampainStats().value_or(CampainStats{});
    IsCampainEnded = false;
}

void EndGameCampainController::CalculateNumberOfRegionsBySide() {
    NumberOfRegionsBySide = CountRegions(RegionsControllerScript::Regions);
}

void EndGameCampainController::CheckVictoryForSomeSide() {
    const auto winner = CampaignWinner(CampainDataScript::CurrentCampainName, NumberOfRegionsBySide);
    IsCampainEnded = winner.has_value();
    if (!winner)
        return;
    // The window has to be opened before the list is filled, because its buttons' colliders are
    // reached through their This.
    WindowCampainEndedScript::Open(*winner);
    InputData::EnabledForInputCollidersIDs = {WindowCampainEndedOkButtonScript::This->Col->Id(),
                                              WindowCampainEndedHideButtonScript::This->Col->Id(),
                                              CampainCameraScript::This->Col->Id()};
}

}  // namespace parapet
