#pragma once

#include <vector>

#include "state/region_record.hpp"

namespace parapet {

// Opens a new campaign in memory, with the player as the Entente, and leaves its folder empty.
void OpenSampleCampaign(Front front);

// Regions for that front that are valid in a saved file, though they make no map.
std::vector<SavingRegionData> SampleRegions(Front front);

}  // namespace parapet
