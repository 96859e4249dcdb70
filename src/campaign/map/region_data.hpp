#pragma once

#include <map>
#include <vector>

#include "state/region_record.hpp"

namespace parapet {

// Whether a region is cut off from its side's main territory. Without an officer it takes no orders.
enum class IsEncircled { False, Absolutely, OfficerInside };

// The sum over the five infantry kinds.
int HumanCrewsIn(const CrewCounts& crews);
bool AnyCrewsIn(const CrewCounts& crews);

// Trench points are saved as a float but reckoned in whole hundredths, so that sums come out exact.
int ToHundredths(float trenchesPoints);
float FromHundredths(int hundredths);

// Everything that the rules know about one region: its saved record, and what is worked out anew on the map.
struct RegionData : SavingRegionData {
    // This turn's orders from here: the crews sent, by the index of the region that they go to.
    std::map<int, CrewCounts> OutTransitionsList;
    std::map<int, CrewCounts> AttackTransitionsList;
    IsEncircled EncircledState = IsEncircled::False;

    Side Owner() const { return SideOf(MyCountry); }
    RegionTag Tag() const { return TagOf(MyCountry); }
    bool IsInvaded() const { return InvadeRegionTag != RegionTag::None; }
    bool HasOrders() const { return !OutTransitionsList.empty() || !AttackTransitionsList.empty(); }
    bool Touches(int regionIndex) const;

    int GetAllHumanCrewsCount() const { return HumanCrewsIn(CrewData); }
    int GetAllPotencialCrewsCount() const;

    // The crews of a kind that have no order yet.
    int FreeCrews(CrewKind kind) const;
    // Places left for a kind, counting the crews that are here, arriving or in production. All infantry kinds
    // share their places. Never negative.
    int RoomFor(CrewKind kind) const;
    // Places left among the enemy crews that attack this region.
    int RoomForInvaders(CrewKind kind) const;

    void DropOrders();
};

// All regions of a front. A region's position here is its index everywhere, saved files included.
using RegionMap = std::vector<RegionData>;

// How many crews of a kind one region can hold.
int RegionCapacity(CrewKind kind);

BySide<int> CountRegions(const RegionMap& regions);

}  // namespace parapet
