/*
 * Prepares campaign state and region records for tests. The campaign's name and tags are set
 * before its folder is emptied, and only then is the data loaded or initialised, so no earlier
 * save is picked up.
 */
#include "support/sample_campaign.hpp"

#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"

namespace parapet {

void OpenSampleCampaign(Front front) {
    CampainDataScript::Reset();
    CampainDataScript::InitCurrentCampainName(front);
    CampainDataScript::SetPlayerTag(RegionTag::Country1);
    CampainDataScript::SetEnemyTag(RegionTag::Country2);
    SaveLoadScript::ResetCampaignFolder();
    CampainDataScript::LoadOrInitCampainData();
    CampainDataScript::_BotDataForSave.InitPlanningValues();
    BattleData::LoadOrInitDataForCampain();
}

std::vector<SavingRegionData> SampleRegions(Front front) {
    constexpr int kNeighbours = 6;
    const int count = RegionCountOf(front);
    std::vector<SavingRegionData> regions;
    for (int index = 0; index < count; ++index) {
        SavingRegionData& region = regions.emplace_back();
        region.MyCountry = CountryOf(front, index < count / 2 ? Side::Left : Side::Right);
        region.InitForStartOfCampain({index % 7, 0, 1, 0, 1, 0}, 0.07f, index % 50);
        // The neighbours are the next six indexes, wrapping at the end: with 40 regions, region 38
        // gets 39, 0, 1, 2, 3 and 4.
        for (int step = 1; step <= kNeighbours; ++step)
            region.ConnectedRegionsIndexes.push_back((index + step) % count);
    }
    return regions;
}

}  // namespace parapet
