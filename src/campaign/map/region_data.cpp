/*
 * Does the counting behind orders and production: which crews are free, how much room is left and
 * how many regions each side owns. Infantry kinds share one pool of places and tanks have another.
 * PlacesTaken and RegionCapacity both make that split, so they have to change together.
 */
#include "campaign/map/region_data.hpp"

#include <algorithm>
#include <numeric>

#include "engine/numbers.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

// The crews that compete with `kind` for a region's places.
int PlacesTaken(const CrewCounts& crews, CrewKind kind) {
    return kind == CrewKind::Tank ? crews[CrewKind::Tank] : HumanCrewsIn(crews);
}

}  // namespace

int HumanCrewsIn(const CrewCounts& crews) {
    int sum = 0;
    for (const CrewKind kind : kInfantryKinds)
        sum += crews[kind];
    return sum;
}

bool AnyCrewsIn(const CrewCounts& crews) {
    return std::ranges::any_of(crews, [](int count) { return count > 0; });
}

int ToHundredths(float trenchesPoints) {
    // Many hundredths have no exact float, so rounding brings back the whole number that was
    // saved.
    return RoundToInt(trenchesPoints * 100);
}

float FromHundredths(int hundredths) {
    return hundredths / 100.f;
}

bool RegionData::Touches(int regionIndex) const {
    return std::ranges::find(ConnectedRegionsIndexes, regionIndex) != ConnectedRegionsIndexes.end();
}

int RegionData::GetAllPotencialCrewsCount() const {
    return std::accumulate(PotencialProducedCrews.begin(), PotencialProducedCrews.end(), 0);
}

int RegionData::FreeCrews(CrewKind kind) const {
    // Of five riflemen with two sent out and one attacking, two are free. Nothing stops this from
    // going below zero, so orders must not exceed the crews present.
    return CrewData[kind] - OutputCrewData[kind] - AttackCrewData[kind];
}

int RegionData::RoomFor(CrewKind kind) const {
    // Crews ordered to leave still count, since CrewData holds them until the orders are carried
    // out. If 10 fit, then 6 here, 3 arriving and 2 in production leave 0, not -1.
    const int taken = PlacesTaken(CrewData, kind) + PlacesTaken(InputCrewData, kind) +
                      PlacesTaken(ProducingCrewsOnTheNextRound, kind);
    return std::max(0, RegionCapacity(kind) - taken);
}

int RegionData::RoomForInvaders(CrewKind kind) const {
    return std::max(0, RegionCapacity(kind) - PlacesTaken(InvaseCrewData, kind));
}

// Totals and lists are cleared together: FreeCrews reads the totals and HasOrders the lists, and
// they must agree. The crews themselves and the production stay.
void RegionData::DropOrders() {
    InputCrewData = OutputCrewData = InvaseCrewData = AttackCrewData = {};
    OutTransitionsList.clear();
    AttackTransitionsList.clear();
    InvadeRegionTag = RegionTag::None;
    IsInAttack = false;
}

int RegionCapacity(CrewKind kind) {
    return kind == CrewKind::Tank ? CampainDataScript::MaxAvaliableTankCrewsInRegion
                                  : CampainDataScript::MaxAvaliableHumanCrewsInRegion;
}

BySide<int> CountRegions(const RegionMap& regions) {
    BySide<int> counts;
    for (const RegionData& region : regions)
        ++counts[region.Owner()];
    return counts;
}

}  // namespace parapet
