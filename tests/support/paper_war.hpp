#pragma once

#include "campaign/map/region_data.hpp"
#include "state/campaign_records.hpp"
#include "state/opponent_records.hpp"

namespace parapet {

// A campaign without a scene: the player's planner against the computer on Hard, with dice for the battles.
class PaperWar {
public:
    PaperWar(Front front, Side computer);

    // One side plans, fights and hands over.
    void PlayMove();

    RegionMap Regions;
    BotDataForSave Record;
    CampainDataForSave Stock;

private:
    Front front_;
    Side computer_;
    Side moving_ = Side::Right;
    CampainStats stats_;
};

}  // namespace parapet
