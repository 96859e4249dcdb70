#pragma once

#include "campaign/map/region_data.hpp"

namespace parapet {

// The front as it stands in August 1914.
struct InitializateBeginOfWW1CrewsPositionsInMapScript {
    // Every region with its first owner and its neighbours, and the garrisons along the front.
    static RegionMap Init(Front front);
};

}  // namespace parapet
