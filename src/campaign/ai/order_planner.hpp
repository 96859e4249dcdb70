#pragma once

#include "campaign/map/region_data.hpp"

// Plans a side's attacks and transfers, for the computer and for the player alike. Orders are only staged, and
// those that are there already are respected.
namespace parapet {

// A first wave where the side is strong enough, then a second that fills up the attacks of the first.
void PlanAttacks(RegionMap& regions, Side side);

// Moves the crews of every region that does not attack one step towards the nearest enemy.
void TransitCrewsTowardNearestOpponentRegions(RegionMap& regions, Side side);

// As many of a region's free crews as `to` has room for, the kinds taking it in their order.
CrewCounts AllCrewsThatFit(const RegionData& from, const RegionData& to);

}  // namespace parapet
