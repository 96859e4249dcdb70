/*
 * Checks the campaign's rules from staged orders to the settled battle, along with purchases,
 * field plans, encirclement, change of turn, victory and the calendar. Most tests build a short
 * chain of regions, stage orders on it, end the round to get a roster and settle an outcome made
 * from that roster. Regions are changed in place, so each later expectation depends on the steps
 * before it. The opening deployment and the victory thresholds are checked against the real fronts
 * instead.
 */
#include <gtest/gtest.h>

#include "campaign/map/map_layout.hpp"
#include "campaign/map/opening_deployment.hpp"
#include "campaign/orders/order_rules.hpp"
#include "campaign/production/production_rules.hpp"
#include "campaign/turn/campaign_progress.hpp"
#include "campaign/turn/encirclement.hpp"
#include "campaign/turn/round_end.hpp"
#include "campaign/turn/settlement.hpp"
#include "campaign/turn/turn_change.hpp"
#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

using enum CrewKind;

// A row of regions, each touching the next: 'E' is the Entente's, 'G' the Central Powers'.
RegionMap Row(std::string_view owners) {
    // Any letter other than 'G' yields a British region. The two end regions get one neighbour
    // each, and links run both ways, so "GEG" makes region 1 a target that can be attacked from 0
    // and from 2.
    RegionMap regions(owners.size());
    for (int i = 0; i < std::ssize(regions); ++i) {
        regions[i].MyCountry = owners[i] == 'G' ? Country::German : Country::Britian;
        if (i > 0)
            regions[i].ConnectedRegionsIndexes.push_back(i - 1);
        if (i + 1 < std::ssize(regions))
            regions[i].ConnectedRegionsIndexes.push_back(i + 1);
    }
    return regions;
}

// Ends the round and gives the outcome of a German attack in which nobody has died yet.
BattleOutcome GermanAttack(RegionMap& regions, bool won) {
    // The statistics gathered here are dropped, so a test that checks statistics passes its own to
    // SettleBattle. Attacks must be staged before this call, because the crews and mines of the
    // outcome come from the roster of the round it ends. The caller fills in losses and detonated
    // mines afterwards.
    CampainStats stats;
    const BattleRoster roster = EndTransitionsRound(regions, stats);
    BattleOutcome outcome;
    outcome.Attackers = Country::German;
    outcome.AttackersWon = won;
    outcome.Brought = roster.Crews;
    outcome.MinesLaid = roster.Mines;
    return outcome;
}

TEST(OpeningDeployment, FillsBothFrontsFromTheMaps) {
    const struct {
        Front Where;
        BySide<int> Regions, Riflemen, Officers, Trenches;
    } kFrontsInAugust[]{{Front::West, {381, 349}, {41, 66}, {16, 22}, {188, 111}},
                        {Front::East, {833, 751}, {93, 168}, {38, 55}, {187, 120}}};

    for (const auto& expected : kFrontsInAugust) {
        const RegionMap regions = InitializateBeginOfWW1CrewsPositionsInMapScript::Init(expected.Where);
        const auto& places = MapLayout(expected.Where);
        BySide<int> riflemen, officers, trenches;
        for (int index = 0; index < std::ssize(regions); ++index) {
            const RegionData& region = regions[index];
            riflemen[region.Owner()] += region.CrewData[Rifleman];
            officers[region.Owner()] += region.CrewData[Officer];
            // Summing whole hundredths keeps the totals exact, where adding many floats could
            // drift away from the expected integers.
            trenches[region.Owner()] += ToHundredths(region.TrenchesPoints);
            for (const int neighbour : region.ConnectedRegionsIndexes) {
                // A link must be known at both ends, or a region could be attacked from a place it
                // does not itself touch. The distance check ties the same links to the layout:
                // neighbours lie one hexagon width apart.
                ASSERT_TRUE(regions[neighbour].Touches(index));
                ASSERT_NEAR(Distance(places[index].Position, places[neighbour].Position), kHexagonWidth, 0.02);
            }
        }
        EXPECT_EQ(CountRegions(regions), expected.Regions);
        EXPECT_EQ(riflemen, expected.Riflemen);
        EXPECT_EQ(officers, expected.Officers);
        EXPECT_EQ(trenches, expected.Trenches);
    }
}

TEST(Orders, ATargetCountsOnceAndStaysInvadedUntilItsLastAttackerAborts) {
    RegionMap regions = Row("GEG");
    regions[0].CrewData = regions[2].CrewData = {4};
    regions[1].TrenchesPoints = 0.5f;
    StageAttack(regions, 0, 1, {3});
    StageAttack(regions, 2, 1, {2});
    CampainStats stats;
    BattleRoster roster = EndTransitionsRound(regions, stats);
    // Two regions attack and one defends, although the defender is the target of two orders. Its
    // trenches are likewise counted once, 0.5 points giving 50 hundredths.
    EXPECT_EQ(roster.Regions, (ByRole<int>{2, 1}));
    EXPECT_EQ(roster.TrenchHundredths, 50);

    AbortTransitionsFrom(regions, 0);
    // Of the 3 + 2 invaders only the 2 from region 2 are left, so the target must remain marked as
    // invaded.
    EXPECT_EQ(regions[1].InvaseCrewData[Rifleman], 2);
    EXPECT_TRUE(regions[1].IsInvaded());
    AbortTransitionsFrom(regions, 2);
    // An order without crews must not count as an attack, so after both have been aborted the
    // target stays uninvaded and the round ends without a battle.
    StageAttack(regions, 0, 1, {});
    EXPECT_FALSE(regions[1].IsInvaded());
    EXPECT_FALSE(EndTransitionsRound(regions, stats).HasBattle());
}

TEST(Orders, AreLimitedByFreeCrewsAndByRoom) {
    RegionMap regions = Row("GGE");
    regions[1].CrewData = {7, 0, 0, 0, 3, 1};
    regions[0].CrewData = {3};
    regions[0].ProducingCrewsOnTheNextRound = {1, 0, 0, 0, 0, 1};
    regions[2].CrewData = {10, 0, 0, 0, 0, 1};
    StageTransfer(regions, 1, 0, {2});

    // Region 0 has 3 riflemen, 1 in production and 2 on their way, which leaves 4 of ten places.
    // The tank in production takes none of these. Region 1 has 5 riflemen free after sending 2, so
    // the room decides.
    EXPECT_EQ(OrderLimit(regions[1], regions[0], {}, Rifleman), 4);
    // Crews chosen in the same order use up the room as well: with 3 riflemen picked, 1 of the 4
    // places remains for an officer. Picking 9 overshoots the room, and the limit stops at 0
    // instead of turning negative.
    EXPECT_EQ(OrderLimit(regions[1], regions[0], {3}, Officer), 1);
    EXPECT_EQ(OrderLimit(regions[1], regions[0], {9}, Officer), 0);
    // A region has room for one tank, and the one in production already claims it.
    EXPECT_EQ(OrderLimit(regions[1], regions[0], {}, Tank), 0);
    // The defenders take up none of the attackers' room.
    EXPECT_EQ(OrderLimit(regions[1], regions[2], {}, Rifleman), 5);
    // The five riflemen do not count against the tank, and neither does the defenders' own tank.
    EXPECT_EQ(OrderLimit(regions[1], regions[2], {5}, Tank), 1);
}

TEST(Purchases, OnlyWhatIsPaidForIsBooked) {
    CampainDataForSave player = CampainDataForSave::ForNewCampaign(Front::West);
    RegionData region;
    region.TrenchesPoints = 0.08f;
    ChangeNumberOfTrenchesPointsByAdding(region, player, 2);
    // The comparison is exact, so adding two hundredths to 0.08 must give precisely the float 0.1,
    // without rounding error left over from the addition.
    EXPECT_EQ(region.TrenchesPoints, 0.1f);
    EXPECT_EQ(TrenchesLimit(region, player), 90);

    player.Money = 499;
    EXPECT_FALSE(BuildCenter(region, player, Rifleman));
    player.Money = 620;
    EXPECT_TRUE(BuildCenter(region, player, Rifleman));
    EXPECT_EQ(ProductionLimit(region, player, {4}, Officer), 0);
    // Four are ordered but only two can be paid for. The centre and the two riflemen take 600 of
    // the 620, and the 20 left over do not buy a third.
    OrderCrews(region, player, Rifleman, 4);
    EXPECT_EQ(region.ProducingCrewsOnTheNextRound[Rifleman], 2);
    EXPECT_EQ(player.Money, 20);

    player.Money = 400;
    // The limit for one kind takes account of the counts already chosen for the others, since all
    // are paid from the same 400.
    EXPECT_EQ(PurchaseLimit(player, {3}, Inventory::Artillery), 1);
    EXPECT_EQ(PurchaseLimit(player, {3, 1}, Inventory::Mortar), 3);
}

TEST(FieldPlan, GrowsWithRegionsAndTrenches) {
    const struct {
        int Regions;
        float Points;
        int Length, Trenches;
    } kCases[]{{1, 0.11f, 4, 0}, {1, 2.5f, 4, 2}, {1, 3.5f, 8, 4},
               {7, 4.6f, 10, 5}, {12, 1, 10, 1},  {12, 6, 12, 6}};
    // Points are rounded to a whole number of trenches, with halves going to the even neighbour:
    // 2.5 gives 2 and 3.5 gives 4. Length depends on both inputs, as 12 regions give 10 with one
    // trench but 12 with six.
    for (const auto& expected : kCases) {
        const FieldPlan plan = PlanField(expected.Regions, expected.Points, Side::Left);
        EXPECT_EQ(plan.Length, expected.Length) << expected.Points;
        EXPECT_EQ(std::ssize(plan.Trenches), expected.Trenches) << expected.Points;
    }
    // The two sides mirror each other around the middle, so 0, 0.25 and 0.5 become 1, 0.75 and
    // 0.5, listed in ascending order.
    EXPECT_EQ(PlanField(1, 3, Side::Left).Trenches, (std::vector{0.f, 0.25f, 0.5f}));
    EXPECT_EQ(PlanField(1, 3, Side::Right).Trenches, (std::vector{0.5f, 0.75f, 1.f}));
}

TEST(Settlement, ACapturedRegionChangesHandsAndItsSurvivorsFleeWhereThereIsRoom) {
    RegionMap regions = Row("EEG");
    regions[0].CrewData = {8};
    regions[1].CrewData = {6};
    regions[1].TrenchesPoints = 0.3f;
    regions[1].PotencialProducedCrews = {10};
    regions[2].CrewData = {7, 0, 0, 0, 0, 1};
    regions[2].ProducingCrewsOnTheNextRound = {2};
    StageAttack(regions, 2, 1, {4, 0, 0, 0, 0, 1});
    BattleOutcome outcome = GermanAttack(regions, true);
    // The first set of losses is the defenders', the second the attackers'. Three of the six
    // defenders survive, and the attackers lose one rifleman and their tank.
    outcome.Losses = {{{3}, {1, 0, 0, 0, 0, 1}}};
    CampainStats stats;
    SettleBattle(regions, outcome, stats);

    // Region 0 has room for two of the three survivors, so it fills up to ten and the third is
    // booked below as a retreat loss.
    EXPECT_EQ(regions[0].CrewData, CrewCounts{10});
    EXPECT_EQ(regions[1].CrewData, CrewCounts{3});
    // Seven less the four who marched off, plus the two that were in production, makes five.
    EXPECT_EQ(regions[2].CrewData, CrewCounts{5});
    EXPECT_EQ(regions[1].MyCountry, Country::German);
    // Capture wipes out the region's trenches and its planned production, so the new owner
    // inherits neither.
    EXPECT_EQ(regions[1].TrenchesPoints, 0);
    EXPECT_EQ(regions[1].GetAllPotencialCrewsCount(), 0);
    EXPECT_EQ(stats.CrewsRetreatLosses[Side::Left], CrewCounts{1});
    EXPECT_EQ(stats.CrewsProduced[Side::Right], CrewCounts{2});
    // Settling must also clear the orders, or the same attack would be fought again next round.
    EXPECT_FALSE(EndTransitionsRound(regions, stats).HasBattle());
}

TEST(Settlement, AFailedAttackChargesNoMoreThanTheBattleKilled) {
    RegionMap regions = Row("EGE");
    regions[0].CrewData = {5};
    regions[0].NumberOfMines = 6;
    regions[1].CrewData = {7};
    regions[2].CrewData = {3};
    regions[2].NumberOfMines = 4;
    StageAttack(regions, 1, 0, {2});
    StageAttack(regions, 1, 2, {2});
    BattleOutcome outcome = GermanAttack(regions, false);
    outcome.Losses = {{{4}, {4}}};
    outcome.MinesDetonated = 5;
    CampainStats stats;
    SettleBattle(regions, outcome, stats);

    // Four dead shared over garrisons of 5 and 3 come to 2.5 and 1.5. Rounding both up would
    // charge five, so region 0 loses 3 and region 2 only the 1 that remains.
    EXPECT_EQ(regions[0].CrewData, CrewCounts{2});
    EXPECT_EQ(regions[1].CrewData, CrewCounts{3});
    EXPECT_EQ(regions[2].CrewData, CrewCounts{2});
    // Five detonated mines are shared in the same way: 3 of the 6 and 2 of the 4.
    EXPECT_EQ(regions[0].NumberOfMines, 3);
    EXPECT_EQ(regions[2].NumberOfMines, 2);
    EXPECT_EQ(CountRegions(regions), (BySide<int>{2, 1}));
}

TEST(Encirclement, SparesEachSidesFirstLargestGroup) {
    RegionMap regions = Row("EEGEEGG");
    regions[4].CrewData[Officer] = 1;
    EncirclementRegionsDetectControllerScript::IdentifyBritianAndGermanRegions(regions);

    using enum IsEncircled;
    // The Entente's groups 0-1 and 3-4 are equally large, so the first is spared. For the Central
    // Powers the pair 5-6 outweighs region 2. The officer changes the state of region 4 alone, not
    // of region 3 beside it.
    const IsEncircled kExpected[]{False, False, Absolutely, Absolutely, OfficerInside, False, False};
    for (int i = 0; i < std::ssize(regions); ++i)
        EXPECT_EQ(regions[i].EncircledState, kExpected[i]) << i;
}

TEST(TurnChange, PaysTheSideThatMovedAndAddsPurchasesToWhatTheBattleLeft) {
    // The tags and records are static and shared by the whole process, so everything the turn
    // change reads is set here first.
    CampainDataScript::PlayerRegionTag = CampainDataScript::AttackersTag = RegionTag::Country2;
    CampainDataScript::EnemyRegionTag = RegionTag::Country1;
    CampainDataScript::_CampainDataForSave.Fill(CampainDataForSave::ForNewCampaign(Front::West));
    CampainDataForSave& player = CampainDataScript::PlayerRecord();
    player.Upgrades.Mortar.CurrentValue = 5;
    player.Upgrades.Mortar.PurchasedOnNextRound = 4;
    BattleData::NumberOfSupportsInBattle[SupportKind::Mortar][Side::Right] = 3;
    RegionMap regions = Row("EGGG");
    regions[0].DivorceDaysCount = 1;

    ChangeTurnSideAfterBattle(regions);
    // The player moved and holds three regions, which bring 30 on top of the initial 4000. The
    // opponent is paid nothing at this point.
    EXPECT_EQ(player.Money, 4030);
    EXPECT_EQ(CampainDataScript::EnemyRecord().Money, 4000);
    // The 3 mortars left after the battle replace the 5 held before it, and the 4 purchased are
    // added: 3 + 4 = 7.
    EXPECT_EQ(player.Upgrades.Mortar.CurrentValue, 7);
    EXPECT_EQ(regions[0].DivorceDaysCount, 0);
    EXPECT_TRUE(CampainDataScript::_BotDataForSave.IsBotsTurn);
    EXPECT_EQ(BattleData::Attackers, Country::Britian);
}

TEST(CampaignProgress, VictoryNeedsMoreThanTheThreshold) {
    // A single region decides: of the 730 in the west 510 are too few and 511 win, and of the 1584
    // in the east 1108 are too few and 1109 win.
    EXPECT_EQ(CampaignWinner(Front::West, {510, 220}), std::nullopt);
    EXPECT_EQ(CampaignWinner(Front::West, {511, 219}), Side::Left);
    EXPECT_EQ(CampaignWinner(Front::East, {476, 1108}), std::nullopt);
    EXPECT_EQ(CampaignWinner(Front::East, {475, 1109}), Side::Right);
}

TEST(CampaignProgress, AMonthPassesWithEachPairOfMoves) {
    using enum RegionTag;
    const struct {
        int Turns;
        RegionTag Computer, Moving;
        const char* Date;
    } kCases[]{{0, Country1, Country2, "August 1914"},
               {1, Country2, Country1, "August 1914"},
               {1, Country1, Country1, "September 1914"},
               {4, Country2, Country2, "December 1914"},
               {17, Country1, Country2, "January 1916"}};
    // The computer's turn count gives the months since August 1914, so 17 leads to January 1916.
    // If the computer is Country2 and Country1 is moving, the computer's turn for this month has
    // already been counted, so a count of 1 still means August.
    for (const auto& expected : kCases) {
        BotDataForSave opponent;
        opponent.BotTurnsCount = expected.Turns;
        opponent.BotsTag = expected.Computer;
        EXPECT_EQ(CampaignDate(opponent, expected.Moving), expected.Date);
    }
}

}  // namespace

}  // namespace parapet
