/*
 * Plans the computer's turn, with most of the code given to production. That part works through
 * the plans in the record, changing the region map and the stock in place and lowering most plan
 * entries as it goes. The first turn founds the bearing regions; later turns move them first,
 * because the infantry and tank centres are then placed by their positions in the record. Orders
 * for crews and the laying of mines come last.
 */
#include "campaign/ai/build_planner.hpp"

#include <algorithm>
#include <numeric>

#include "campaign/ai/bearing_regions.hpp"
#include "campaign/ai/order_planner.hpp"
#include "campaign/orders/order_rules.hpp"
#include "engine/log.hpp"
#include "engine/numbers.hpp"
#include "engine/random.hpp"
#include "state/crew_weights.hpp"

namespace parapet {
namespace {

// The most crews of each kind that one region is told to produce; AddNewProducing lowers it to the
// room the region has.
constexpr CrewCounts RecomendedProducingValueForCrews{4, 4, 4, 4, 1, 1};
// Regions are topped up to this number of mines; one that already has as many or more gets none.
constexpr int kRecommendedMines = 40;

// A count made up of tanks alone does not pass, so a region with just a tank centre can still be
// given an infantry one.
bool IsCurrentRegionProduceHumanCrews(const RegionData& region) {
    return region.GetAllPotencialCrewsCount() > region.PotencialProducedCrews[CrewKind::Tank];
}

float CalculatePowerfulOfRegion(const RegionData& region) {
    float strength = 0;
    for (const CrewKind kind : kCrewKinds)
        strength += CrewsCoefs[kind] * region.CrewData[kind];
    return strength;
}

}  // namespace

BotCraftAndBuild::BotCraftAndBuild(RegionMap& regions, Front front, Side side, PlannerDataForSave& record,
                                   CampainDataForSave& stock)
    : regions_(regions), front_(front), side_(side), record_(record), stock_(stock) {
    for (int index = 0; index < std::ssize(regions); ++index) {
        if (IsMine(index) && regions[index].GetAllPotencialCrewsCount() > 0)
            PotencialRegionsList.push_back(index);
    }
}

void BotCraftAndBuild::GenerateNewCrafts_Builds() {
    if (record_.BotTurnsCount == 0) {
        AddPotencial_Producing_BearingRegions();
    } else {
        MoveBearingRegionsAccodingFrontline(regions_, front_, side_, record_);
        TryToAddNew_HC_PotecialRegionsTillEndOfPlanOrEndOfSpace();
        AddNewSupportAccodingPlan();
    }
    AddPotencialTanksAccodingPlan();
    AddProducingCrewsToPotencialRegions();
    AddNewMinesAccodingPlan();
}

void BotCraftAndBuild::AddPotencial_Producing_BearingRegions() {
    const BearingRegions bearings = FirstBearingRegions(front_, side_);
    SetBearingRegions(record_, bearings);
    // Orders are placed here directly, because a region that had no centre when the planner was
    // constructed is not in PotencialRegionsList and would otherwise wait a turn.
    for (const int region : bearings) {
        for (const CrewKind kind : {CrewKind::Rifleman, CrewKind::Officer}) {
            AddNewCrewPotencial(region, kind);
            AddNewProducing(region, kind);
        }
    }
}

// The bearing regions take turns, from a random one, until the plan is used up or one of them finds no place.
void BotCraftAndBuild::TryToAddNew_HC_PotecialRegionsTillEndOfPlanOrEndOfSpace() {
    constexpr int kLastPass = 100;
    const BearingRegions bearings = BearingRegionsOf(record_);
    int pass = Random::Range(0, kSectors);
    // A centre is tried before the plan is checked; with an empty plan the call returns false and
    // ends the loop. With three centres planned and a start at sector 3, sectors 3, 4 and 0 are
    // served. The pass limit counts from the starting sector and matters only for a very large
    // plan.
    while (CreateNewHCPotencialCentersInBearingRegionsOrNearby(bearings[pass % kSectors]) &&
           GetSumOfProducingPlanOnCurrentTurn() > 0 && pass < kLastPass)
        ++pass;
    Log::Info(pass == kLastPass ? "Error" : "cycleCount" + ToText(pass));
}

// The bearing region comes first, then its neighbours in their stored order, one centre a call.
// False means that no place was found or that the plan has no entry left.
bool BotCraftAndBuild::CreateNewHCPotencialCentersInBearingRegionsOrNearby(int bearing) {
    if (!IsCurrentRegionProduceHumanCrews(regions_[bearing]))
        return AddNewPotencialCenter(bearing);
    for (const int neighbour : regions_[bearing].ConnectedRegionsIndexes) {
        if (!IsMine(neighbour) || IsCurrentRegionProduceHumanCrews(regions_[neighbour]))
            continue;
        // A neighbour directly on the front has distance 0 and is refused. An empty distance
        // compares as less than any number, so a region from which no front can be reached is
        // refused too.
        if (DistanceFromFront(regions_, neighbour, side_) >= RecomendedDitanceFromFrontlineToProducingCenters)
            return AddNewPotencialCenter(neighbour);
    }
    return false;
}

// The plan's entry is used up even if the region turns out to be lost or cut off.
bool BotCraftAndBuild::AddNewPotencialCenter(int regionIndex) {
    const ByInfantry<int> plan = record_.GetHcPotencialPlanOnCurrentTurn();
    const auto* kind = std::ranges::find_if(kInfantryKinds, [&plan](CrewKind each) { return plan[each] > 0; });
    if (kind == kInfantryKinds.end())
        return false;
    AddNewCrewPotencial(regionIndex, *kind);
    // Officers come along with the planned kind without using up a second entry.
    AddNewCrewPotencial(regionIndex, CrewKind::Officer);
    record_.PlusHcPotencialPlanOnCurrentTurn(*kind, -1);
    return true;
}

// The plan is read but not lowered here, so a second call in the same turn would add the same
// amounts again.
void BotCraftAndBuild::AddNewSupportAccodingPlan() {
    for (const SupportKind kind : kSupportKinds)
        stock_.Upgrades.Support(kind).PlusCurrentValue(record_.GetSupportPlanOnCurrentTurn()[kind]);
}

void BotCraftAndBuild::AddPotencialTanksAccodingPlan() {
    if (record_.GetTankPlanOnCurrentTurn() < 1)
        return;
    const int start = Random::Range(0, kSectors);
    // One lap at most: from a start of 3 the order is 3, 4, 0, 1, 2. A sector that already has a
    // tank centre costs nothing, and whatever is left after the lap stays in the plan.
    for (int sector = 0; sector < kSectors && record_.GetTankPlanOnCurrentTurn() > 0; ++sector) {
        const int bearing = BearingRegionsOf(record_)[(start + sector) % kSectors];
        if (regions_[bearing].PotencialProducedCrews[CrewKind::Tank] == 0) {
            AddNewCrewPotencial(bearing, CrewKind::Tank);
            record_.PlusTankPlanOnCurrentTurn(-1);
        }
    }
}

void BotCraftAndBuild::AddProducingCrewsToPotencialRegions() {
    for (const int region : PotencialRegionsList) {
        for (const CrewKind kind : kCrewKinds) {
            // The list of regions is fixed, but their kinds are read now. A region that already
            // had an infantry centre and has just gained a tank one therefore gets an order for
            // tanks this turn.
            if (regions_[region].PotencialProducedCrews[kind] > 0)
                AddNewProducing(region, kind);
        }
    }
}

// Mines go before the enemy's strongest regions first.
void BotCraftAndBuild::AddNewMinesAccodingPlan() {
    std::vector<int> rating = OpponentBorderRegions();
    std::ranges::stable_sort(rating, std::greater(),
                             [this](int region) { return CalculatePowerfulOfRegion(regions_[region]); });
    for (const int threat : rating) {
        std::vector<int> facing = regions_[threat].ConnectedRegionsIndexes;
        std::erase_if(facing, [this](int region) { return !IsMine(region); });
        for (const int region : facing) {
            // The share is taken afresh from what remains, and rounding up never asks for more
            // than that. A plan of 10 before three unmined regions gives 4, then 2, then 2, and
            // leaves 2 for the next threat. The division is in floating point because integer
            // division would drop the fraction before it could be rounded up.
            const int share =
                CeilToInt(static_cast<float>(record_.GetMinesPlanOnCurrentTurn()) / facing.size());
            // Negative when the region already holds more than the recommended number, which the
            // next test also skips.
            const int amount = std::min(share, kRecommendedMines - regions_[region].NumberOfMines);
            if (amount < 1)
                continue;
            ChangeNumberOfMinesByAdding(regions_[region], stock_, amount);
            record_.PlusMinesPlanOnCurrentTurn(-amount);
        }
    }
}

// Sets the full capacity rather than adding to it, so repeating the call for the same region and
// kind changes nothing.
void BotCraftAndBuild::AddNewCrewPotencial(int regionIndex, CrewKind kind) {
    if (MayBuildIn(regionIndex, "ErrorOpponentRegion"))
        regions_[regionIndex].PotencialProducedCrews[kind] = static_cast<short>(RegionCapacity(kind));
}

// Replaces any earlier order for this kind. With 4 recommended and room for 2, the order is 2.
void BotCraftAndBuild::AddNewProducing(int regionIndex, CrewKind kind) {
    RegionData& region = regions_[regionIndex];
    if (MayBuildIn(regionIndex, "botMistake"))
        region.ProducingCrewsOnTheNextRound[kind] =
            std::min(RecomendedProducingValueForCrews[kind], region.RoomFor(kind));
}

// Only absolute encirclement bars building; any other state passes. The caller supplies the log
// text for a region the side does not own.
bool BotCraftAndBuild::MayBuildIn(int regionIndex, const char* ifNotMine) const {
    const bool cutOff = regions_[regionIndex].EncircledState == IsEncircled::Absolutely;
    if (IsMine(regionIndex) && !cutOff)
        return true;
    Log::Info(IsMine(regionIndex) ? "ErrorEncircledRegion" : ifNotMine);
    return false;
}

int BotCraftAndBuild::GetSumOfProducingPlanOnCurrentTurn() const {
    const ByInfantry<int> plan = record_.GetHcPotencialPlanOnCurrentTurn();
    return std::accumulate(plan.begin(), plan.end(), 0);
}

// The enemy's regions on the front, where neither they nor the region that faces them is encircled.
std::vector<int> BotCraftAndBuild::OpponentBorderRegions() const {
    const auto isFree = [this](int region) { return regions_[region].EncircledState == IsEncircled::False; };
    std::vector<int> border;
    for (int region = 0; region < std::ssize(regions_); ++region) {
        if (!IsMine(region) || !isFree(region))
            continue;
        for (const int neighbour : regions_[region].ConnectedRegionsIndexes) {
            // Several of the side's regions may touch the same enemy region. Listing it twice
            // would have mines shared out against it twice.
            if (!IsMine(neighbour) && isFree(neighbour) && std::ranges::find(border, neighbour) == border.end())
                border.push_back(neighbour);
        }
    }
    return border;
}

void PlanComputerTurn(RegionMap& regions, Front front, Side side, PlannerDataForSave& record,
                      CampainDataForSave& stock) {
    PlanAttacks(regions, side);
    TransitCrewsTowardNearestOpponentRegions(regions, side);
    // The planner is built after the attacks and transfers, so it lists its centres from the map
    // as they leave it.
    BotCraftAndBuild(regions, front, side, record, stock).GenerateNewCrafts_Builds();
}

}  // namespace parapet
