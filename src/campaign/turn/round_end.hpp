#pragma once

#include <vector>

#include "campaign/map/region_data.hpp"
#include "state/campaign_records.hpp"

namespace parapet {

// What all the attacks of a turn bring to its one battle.
struct BattleRoster {
    ByRole<int> Regions;
    ByRole<CrewCounts> Crews;
    int Mines = 0;
    int TrenchHundredths = 0;

    bool HasBattle() const { return Regions[BattleRole::Attackers] > 0; }
};

// Carries out the staged transfers, and hands the regions that stay out of the battle their production. The
// attacks stay staged until the battle has been settled.
BattleRoster EndTransitionsRound(RegionMap& regions, CampainStats& stats);

struct FieldPlan {
    int Length = 0;               // In ground parts.
    std::vector<float> Trenches;  // Ascending fractions of the field.
};

// More attacking regions make a longer field; each whole trench point gives the defenders a trench.
FieldPlan PlanField(int attackingRegions, float trenchesPoints, Side defenders);

// Writes the battle's set-up into `BattleData` and `CampainDataScript`.
void PrepareBattle(const BattleRoster& roster);

}  // namespace parapet
