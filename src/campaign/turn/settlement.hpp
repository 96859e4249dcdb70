#pragma once

#include "campaign/map/region_data.hpp"
#include "state/battle_quit.hpp"
#include "state/campaign_records.hpp"

namespace parapet {

// A battle's result. It is known for each side as a whole, not for each region.
struct BattleOutcome {
    Country Attackers = Country::None;
    bool AttackersWon = false;
    ByRole<CrewCounts> Brought;
    BySide<CrewCounts> Losses;
    SupportCounts SupportsSpent;
    int MinesLaid = 0;
    int MinesDetonated = 0;

    // The result that is pending in `BattleData`.
    static BattleOutcome Pending();
};

// Shares the losses out among the regions that fought, in proportion to the crews that each brought, and adds
// them to the statistics. If the attackers won, every invaded region changes hands and its survivors flee to
// friendly neighbours.
void SettleBattle(RegionMap& regions, const BattleOutcome& outcome, CampainStats& stats);

// Makes the result of a battle that the game was closed on pending in `BattleData`. Needs both countries.
void RestoreBattleResult(const BattleQuitData& record);

}  // namespace parapet
