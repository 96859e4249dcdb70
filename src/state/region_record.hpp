#pragma once

#include <vector>

#include "state/vocabulary.hpp"

namespace parapet {

// The flag that the player has planted on a region.
enum class MarkState { None, White, Red, Blue, Black };

// The saved state of one region of the campaign map. The region file holds one for each region, in map order.
struct SavingRegionData {
    ByCrew<short> PotencialProducedCrews;  // Capacity of the region's production centres.
    CrewCounts ProducingCrewsOnTheNextRound;
    std::vector<int> ConnectedRegionsIndexes;
    CrewCounts CrewData;

    // The orders of the current turn.
    CrewCounts InputCrewData;   // Arriving by transfer.
    CrewCounts OutputCrewData;  // Leaving by transfer.
    CrewCounts InvaseCrewData;  // The enemy's crews that attack this region.
    CrewCounts AttackCrewData;  // This region's crews that attack.
    RegionTag InvadeRegionTag = RegionTag::None;
    bool IsInAttack = false;

    Country MyCountry = Country::None;
    float TrenchesPoints = 0;
    int NumberOfMines = 0;
    short DivorceDaysCount = 0;  // Turn changes for which intelligence still reveals the region.
    MarkState _MarkState = MarkState::None;

    void InitForStartOfCampain(const CrewCounts& crewData, float trenchesPoints, int numberOfMines) {
        CrewData = crewData;
        TrenchesPoints = trenchesPoints;
        NumberOfMines = numberOfMines;
    }

    bool operator==(const SavingRegionData&) const = default;
};

}  // namespace parapet
