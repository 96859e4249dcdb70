#pragma once

#include <array>
#include <optional>

#include "campaign/map/region_data.hpp"
#include "state/opponent_records.hpp"

// The computer builds its army around five bearing regions, one for each sector from north to south. They move
// along fixed ways so as to stay just behind the front.
namespace parapet {

inline constexpr int kSectors = 5;
inline constexpr int RecomendedDitanceFromFrontlineToProducingCenters = 1;

using BearingRegions = std::array<int, kSectors>;

BearingRegions BearingRegionsOf(const PlannerDataForSave& record);
void SetBearingRegions(PlannerDataForSave& record, const BearingRegions& regions);
BearingRegions FirstBearingRegions(Front front, Side side);

// Each way leads from the enemy's rear, across the front, to the rear of `side`.
std::array<std::vector<int>, kSectors> BearingRegionsWays_FromOpponentRegionsToMyRegions(Front front,
                                                                                         Side side);

// How many regions lie between `start` and the nearest other region that is not the side's.
std::optional<int> DistanceFromFront(const RegionMap& regions, int start, Side side);

void MoveBearingRegionsAccodingFrontline(const RegionMap& regions, Front front, Side side,
                                         PlannerDataForSave& record);

}  // namespace parapet
