#pragma once

#include "campaign/map/region_data.hpp"
#include "state/campaign_records.hpp"
#include "state/opponent_records.hpp"

namespace parapet {

// Gives the computer's side its production centres, orders, supports and mines for one turn. It pays nothing:
// the amounts come from the plans in its record. A refusal is logged and the planner goes on.
class BotCraftAndBuild {
public:
    BotCraftAndBuild(RegionMap& regions, Front front, Side side, PlannerDataForSave& record,
                     CampainDataForSave& stock);

    void GenerateNewCrafts_Builds();

private:
    void AddPotencial_Producing_BearingRegions();
    void TryToAddNew_HC_PotecialRegionsTillEndOfPlanOrEndOfSpace();
    bool CreateNewHCPotencialCentersInBearingRegionsOrNearby(int bearing);
    bool AddNewPotencialCenter(int regionIndex);
    void AddNewSupportAccodingPlan();
    void AddPotencialTanksAccodingPlan();
    void AddProducingCrewsToPotencialRegions();
    void AddNewMinesAccodingPlan();

    void AddNewCrewPotencial(int regionIndex, CrewKind kind);
    void AddNewProducing(int regionIndex, CrewKind kind);

    bool IsMine(int regionIndex) const { return regions_[regionIndex].Owner() == side_; }
    bool MayBuildIn(int regionIndex, const char* ifNotMine) const;
    int GetSumOfProducingPlanOnCurrentTurn() const;
    std::vector<int> OpponentBorderRegions() const;

    RegionMap& regions_;
    Front front_;
    Side side_;
    PlannerDataForSave& record_;
    CampainDataForSave& stock_;

    // The regions that had a centre when the turn began. One that gets its first now produces from the next
    // turn.
    std::vector<int> PotencialRegionsList;
};

// The computer's whole turn: attacks, transfers, then production.
void PlanComputerTurn(RegionMap& regions, Front front, Side side, PlannerDataForSave& record,
                      CampainDataForSave& stock);

}  // namespace parapet
