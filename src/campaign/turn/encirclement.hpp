#pragma once

#include "campaign/map/region_data.hpp"

namespace parapet {

// Finds the regions that are cut off from their side.
struct EncirclementRegionsDetectControllerScript {
    // A side's largest connected group is its main territory (of equals, the one with the lowest index); every
    // other region is encircled.
    static void IdentifyBritianAndGermanRegions(RegionMap& regions);
};

}  // namespace parapet
