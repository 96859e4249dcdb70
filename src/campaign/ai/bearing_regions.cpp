/*
 * Reads, writes and moves the five bearing regions kept in the computer's record. Member pointers
 * tie each sector number to its field, so the rest can loop over sectors. On a move, each region's
 * distance from the front is measured by a breadth-first search, and the region then slides along
 * its sector's way until the distance suits.
 */
#include "campaign/ai/bearing_regions.hpp"

#include <algorithm>
#include <utility>

#include "engine/log.hpp"

namespace parapet {
namespace {

// The position here is the sector number, which also indexes BearingRegions and the ways, so the
// order must stay north to south in all three.
constexpr std::array<int PlannerDataForSave::*, kSectors> kSlots{
    &PlannerDataForSave::IndexOfNorthBearingRegion, &PlannerDataForSave::IndexOfNorthCenterBearingRegion,
    &PlannerDataForSave::IndexOfCenterBearingRegion, &PlannerDataForSave::IndexOfSouthCenterBearingRegion,
    &PlannerDataForSave::IndexOfSouthBearingRegion};

// Where a bearing region belongs now: the first place along its way, towards the front or away from it, that is
// no longer too far or too near.
int PlaceOnWay(const RegionMap& regions, Side side, const std::vector<int>& way, int bearing) {
    constexpr int kWanted = RecomendedDitanceFromFrontlineToProducingCenters;
    const auto place = std::ranges::find(way, bearing);
    if (place == way.end())
        return bearing;
    const std::optional<int> distance = DistanceFromFront(regions, bearing, side);
    if (!distance)
        Log::Info("error");
    if (!distance || *distance == kWanted)
        return bearing;

    // The way runs from the enemy's rear to the side's own, so a region too near the front steps
    // forward through the list and one too far steps back.
    const int step = *distance < kWanted ? 1 : -1;
    Log::Info(step > 0 ? "less" : "more");
    for (auto position = place - way.begin(); position >= 0 && position < std::ssize(way); position += step) {
        const std::optional<int> there = DistanceFromFront(regions, way[position], side);
        if (!there) {
            Log::Info("error!");
            break;
        }
        // Multiplying by the step lets one test serve both directions. From distance 3 the step is
        // -1: a place at 2 gives -1 and is passed over, a place at 1 gives 0 and is taken.
        if ((*there - kWanted) * step >= 0)
            return way[position];
    }
    return bearing;
}

}  // namespace

BearingRegions BearingRegionsOf(const PlannerDataForSave& record) {
    BearingRegions regions{};
    std::ranges::transform(kSlots, regions.begin(), [&record](auto slot) { return record.*slot; });
    return regions;
}

void SetBearingRegions(PlannerDataForSave& record, const BearingRegions& regions) {
    for (int sector = 0; sector < kSectors; ++sector)
        record.*kSlots[sector] = regions[sector];
}

// Searches outwards in layers, so the first foreign neighbour met gives the shortest distance: 0
// if it touches `start`, 1 if one region lies between. The owner of `start` itself is not tested.
// The result is empty when no foreign region can be reached.
std::optional<int> DistanceFromFront(const RegionMap& regions, int start, Side side) {
    std::vector<bool> reached(regions.size());
    reached[start] = true;
    std::vector<int> layer{start};
    for (int distance = 0; !layer.empty(); ++distance) {
        // The finished layer is moved out before the loop, so that regions pushed inside it form
        // the next layer and do not disturb the iteration.
        for (const int region : std::exchange(layer, {})) {
            for (const int neighbour : regions[region].ConnectedRegionsIndexes) {
                if (reached[neighbour])
                    continue;
                if (regions[neighbour].Owner() != side)
                    return distance;
                reached[neighbour] = true;
                layer.push_back(neighbour);
            }
        }
    }
    Log::Info("not found");
    return {};
}

void MoveBearingRegionsAccodingFrontline(const RegionMap& regions, Front front, Side side,
                                         PlannerDataForSave& record) {
    const auto ways = BearingRegionsWays_FromOpponentRegionsToMyRegions(front, side);
    for (int sector = 0; sector < kSectors; ++sector)
        record.*kSlots[sector] = PlaceOnWay(regions, side, ways[sector], record.*kSlots[sector]);
}

}  // namespace parapet
