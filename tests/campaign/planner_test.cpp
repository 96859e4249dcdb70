/*
 * Tries the computer's planners for attacks, transfers, mines and bearing regions, first on tiny
 * maps drawn by hand with exact expected numbers, then on the real fronts with the computer on
 * either side. In the small tests a planner writes its orders or mines into the regions of a map,
 * and the test reads them back from those same regions. The tests on the real fronts take front
 * and side as parameters and check limits instead of exact values, ending with a war played move
 * by move.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/ai/bearing_regions.hpp"
#include "campaign/ai/build_planner.hpp"
#include "campaign/ai/order_planner.hpp"
#include "campaign/map/opening_deployment.hpp"
#include "campaign/turn/campaign_progress.hpp"
#include "engine/log.hpp"
#include "support/paper_war.hpp"

namespace parapet {
namespace {

using enum CrewKind;

// A small map by hand: each region with its owner, riflemen and neighbours.
struct Sketch {
    Country Owner;
    int Riflemen;
    std::vector<int> Neighbours;
};

// Neighbours are indexes into the sketch list and are copied one way only, so a border exists in
// both directions only if both sketches name each other.
RegionMap Draw(const std::vector<Sketch>& sketches) {
    RegionMap regions(sketches.size());
    for (std::size_t index = 0; index < regions.size(); ++index) {
        regions[index].MyCountry = sketches[index].Owner;
        regions[index].CrewData[Rifleman] = sketches[index].Riflemen;
        regions[index].ConnectedRegionsIndexes = sketches[index].Neighbours;
    }
    return regions;
}

constexpr Country kUs = Country::Britian;
constexpr Country kThem = Country::German;

TEST(AttackPlanner, AttacksOnlyWhenTheAttackersTogetherOutweighTheTargetAndTheMinesAllow) {
    const struct {
        int First, Second, Mines, FirstSends, SecondSends;
    } cases[] = {
        {2, 4, 0, 2, 4},   // The second tips the scale, and the first follows in the second wave.
        {2, 3, 0, 0, 0},   // 6 against 6.72.
        {9, 9, 0, 6, 4},   // Capped at 1.4 times the target, then by the room for ten.
        {9, 9, 60, 0, 0},  // Too many mines.
    };
    // In the third case the cap is 1.4 times 4, or 5.6, so the first attacker sends 6. That leaves
    // 4 of the ten places for the second, although it has 9 riflemen.
    for (const auto& [first, second, mines, firstSends, secondSends] : cases) {
        RegionMap regions = Draw({{kThem, 4, {1, 2}}, {kUs, first, {0}}, {kUs, second, {0}}});
        regions[0].NumberOfMines = mines;
        PlanAttacks(regions, Side::Left);
        EXPECT_EQ(regions[1].AttackCrewData[Rifleman], firstSends) << first << " and " << second;
        EXPECT_EQ(regions[2].AttackCrewData[Rifleman], secondSends) << first << " and " << second;
    }
}

TEST(TransitPlanner, MovesTowardsTheFrontAsFarAsThereIsRoomBesideProduction) {
    RegionMap regions =
        Draw({{kThem, 9, {1}}, {kUs, 3, {0, 2}}, {kUs, 8, {1, 3}}, {kUs, 1, {2}}, {kUs, 5, {}}});
    // Region 1 holds 3 and awaits 2 more, so 5 of its ten places are free and region 2 sends 5 of
    // its 8. Region 3 passes its single rifleman on to region 2, while region 4 has no neighbour
    // to send anyone to.
    regions[1].ProducingCrewsOnTheNextRound[Rifleman] = 2;
    TransitCrewsTowardNearestOpponentRegions(regions, Side::Left);
    EXPECT_FALSE(regions[1].HasOrders());
    EXPECT_EQ(regions[1].InputCrewData[Rifleman], 5);
    EXPECT_EQ(regions[2].InputCrewData[Rifleman], 1);
    EXPECT_FALSE(regions[4].HasOrders());
}

TEST(BuildPlanner, SharesItsMinesOutBeforeTheStrongestEnemyFirst) {
    RegionMap regions = Draw(
        {{kUs, 0, {3}}, {kUs, 0, {3}}, {kUs, 0, {3}}, {kThem, 5, {0, 1, 2}}, {kThem, 1, {5}}, {kUs, 0, {4}}});
    regions[5].NumberOfMines = 38;
    BotDataForSave record;
    record.BotTurnsCount = 1;
    // The plan for 30 mines is stored at index 1 to agree with the BotTurnsCount of 1 set above.
    record.creatingValues.emplace().minesPlanInCurrentTurn[1] = 30;
    CampainDataForSave stock;
    BotCraftAndBuild(regions, Front::East, Side::Left, record, stock).GenerateNewCrafts_Builds();
    // Beside the enemy of 5, 10 + 7 + 5 = 22 mines are laid. Region 5 then rises from 38 to 40, so
    // 24 of the 30 are used and 6 stay in the plan.
    for (const auto& [region, mines] : {std::pair{0, 10}, {1, 7}, {2, 5}, {5, 40}})
        EXPECT_EQ(regions[region].NumberOfMines, mines);
    EXPECT_EQ(record.GetMinesPlanOnCurrentTurn(), 6);
}

class OnEachFront : public testing::TestWithParam<std::tuple<Front, Side>> {
protected:
    OnEachFront() {
        Log::Redirect([](Log::Level, std::string_view) {});
    }

    const Front front = std::get<0>(GetParam());
    const Side computer = std::get<1>(GetParam());
};

TEST_P(OnEachFront, BearingRegionsFarInTheRearComeUpToJustBehindTheFront) {
    const RegionMap regions = InitializateBeginOfWW1CrewsPositionsInMapScript::Init(front);
    const auto ways = BearingRegionsWays_FromOpponentRegionsToMyRegions(front, computer);
    BotDataForSave record;
    // The last region of each of the five ways is the starting point; the map is const, so the
    // planner can answer only through the record.
    SetBearingRegions(record, {ways[0].back(), ways[1].back(), ways[2].back(), ways[3].back(), ways[4].back()});
    MoveBearingRegionsAccodingFrontline(regions, front, computer, record);
    for (const int bearing : BearingRegionsOf(record)) {
        EXPECT_EQ(regions[bearing].Owner(), computer);
        EXPECT_EQ(DistanceFromFront(regions, bearing, computer), 1);
    }
}

TEST_P(OnEachFront, AWholeWarKeepsEveryRegionWithinItsLimits) {
    PaperWar war(front, computer);
    const BySide<int> atFirst = CountRegions(war.Regions);
    // The limit of 600 moves keeps the test finite when neither side reaches victory.
    for (int move = 0; move < 600 && !CampaignWinner(front, CountRegions(war.Regions)); ++move) {
        war.PlayMove();
        for (const RegionData& region : war.Regions) {
            ASSERT_LE(region.GetAllHumanCrewsCount(), 10) << "move " << move;
            ASSERT_LE(region.CrewData[Tank], 1) << "move " << move;
            // Taking the smallest crew count together with the mines lets one assertion catch a
            // negative value in either.
            ASSERT_GE(std::min(std::ranges::min(region.CrewData), region.NumberOfMines), 0) << "move " << move;
        }
    }
    // Without this, a war in which no region ever changed hands would pass all the checks above.
    EXPECT_NE(CountRegions(war.Regions), atFirst);
}

INSTANTIATE_TEST_SUITE_P(, OnEachFront,
                         testing::Combine(testing::ValuesIn(kFronts), testing::ValuesIn(kSides)));

}  // namespace
}  // namespace parapet
