/*
 * Puts values into the static battle and campaign records and checks what the setters work out
 * from them. The Store fixture resets both before a test body runs, so calls build on one another
 * only within a body: mode, countries and attackers are set before the derived sides are read.
 * Money and upgrade steps are judged by their return value as well as by what is left behind.
 */
#include "state/attrition_records.hpp"
#include "state/store_fixture.hpp"

namespace parapet {
namespace {

using StateRules = Store;
using Modes = BattleData::BattleModes;

// In Campain the left side's role follows who attacks: with German attacking Britian from the
// right, left is Defenders. Both Single rows expect Attackers on the left, even where German
// attacks from the right.
TEST_F(StateRules, GermanyStandsOnTheRightAndTheReservesFollowTheMode) {
    struct Case {
        Modes Mode;
        Country Player, Enemy, Attackers;
        Side PlayerSide;
        BattleRole LeftRole;
    };
    using enum Country;
    for (const Case& battle :
         {Case{Modes::Single, Britian, German, Britian, Side::Left, BattleRole::Attackers},
          Case{Modes::Single, German, Russian, German, Side::Right, BattleRole::Attackers},
          Case{Modes::Campain, Britian, German, German, Side::Left, BattleRole::Defenders},
          Case{Modes::Campain, German, Russian, Russian, Side::Right, BattleRole::Attackers}}) {
        BattleData::SetBattleMode(battle.Mode);
        BattleData::SetPlayerCountry(battle.Player);
        BattleData::SetEnemyCountry(battle.Enemy);
        BattleData::SetAttackerAndDefenders(battle.Attackers,
                                            battle.Attackers == battle.Player ? battle.Enemy : battle.Player);

        EXPECT_EQ(BattleData::RightSideCountry, German);
        EXPECT_EQ(BattleData::PlayerLayer, LayerOf(battle.PlayerSide));
        EXPECT_EQ(BattleData::AttackersAndDefendersIndexes[Side::Left], battle.LeftRole);
        EXPECT_NE(BattleData::AttackersAndDefendersIndexes[Side::Right], battle.LeftRole);
    }

    // The last row left German and Russian in the battle, so Britian is not one of the two and no
    // winner is recorded.
    BattleData::SetBattleResult(Britian);
    EXPECT_EQ(BattleData::WhoIsWon, None);
    EXPECT_THROW(BattleData::SetAttackerAndDefenders(None, German), std::logic_error);
}

TEST_F(StateRules, UpgradesStopAtTheirLimits) {
    CrewsCharacts crew{.ReloadTime = 12, .Accuracy = 85};
    // Accuracy stops at 100: from 85 the first 10 fits whole and gives 95, the second is cut to 5,
    // and the third finds no room.
    EXPECT_EQ(crew.ForUM_PlusAccuracy(10, CrewKind::Sniper), UpgradeResult::Full);
    EXPECT_EQ(crew.ForUM_PlusAccuracy(10, CrewKind::Sniper), UpgradeResult::Part);
    EXPECT_EQ(crew.ForUM_PlusAccuracy(10, CrewKind::Sniper), UpgradeResult::Zero);
    EXPECT_EQ(crew.Accuracy, 100);
    // A step of -5 from 12 would reach 7, but a tank's reload stops at 10, so 2 of the 5 are
    // applied.
    EXPECT_EQ(crew.ForUM_PlusReloadTime(-5, CrewKind::Tank), UpgradeResult::Part);
    EXPECT_EQ(crew.ReloadTime, 10);

    for (SupportKind kind : {SupportKind::Mortar, SupportKind::AntiTank}) {
        SupportCharacts support = kDefaultSupports[kind];
        support.ForUM_PlusAccuracy(-10, kind);
        EXPECT_EQ(support.AccuracyX, 1);
        EXPECT_EQ(support.AccuracyY, kind == SupportKind::AntiTank ? 1 : 0);
    }
}

TEST_F(StateRules, NothingIsPaidWithoutTheMoney) {
    static int refreshes = 0;
    CampainDataForSave::OnPlayerMoneyChanged = [] { ++refreshes; };
    CampainDataForSave side{.Money = 100};
    // PlusMoney returns the balance the change would give. 100 - 150 = -50 is refused and the 100
    // stay, so the exact payment that follows still comes out at 0.
    EXPECT_EQ(side.PlusMoney(-150, true), -50);
    EXPECT_EQ(side.PlusMoney(-100, false), 0);
    EXPECT_EQ(side.Money, 0);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(side.Upgrades.PlusCurrentAvaliablePlayerNumberOfUpgradesInCurrentTurnValue(-1));
    EXPECT_EQ(side.Upgrades.CurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn, 0);

    AtrictionModeData::InitStartData();
    const int tank = AtrictionModeData::GetCostByIndex(Side::Right, CrewKind::Tank);
    // The price is looked up rather than written down, so this fixes the gap alone: the starting
    // money is 400 short of a tank.
    EXPECT_EQ(AtrictionModeData::_DataForSave[Side::Right].PlusMoney(-tank, false), -400);
}

TEST_F(StateRules, TheCentralPowersOpenEveryCampaignButTheTutorial) {
    for (Difficulty difficulty : {Difficulty::Hard, Difficulty::Tutorial}) {
        // The records are static, so the second pass must not start on what the first one left.
        CampainDataScript::ResetClassInQuitToMainMenu();
        CampainDataScript::InitCurrentCampainName(Front::East);
        CampainDataScript::_BotDataForSave.DifficultyLevel = difficulty;
        CampainDataScript::SetPlayerTag(RegionTag::Country1);
        CampainDataScript::SetEnemyTag(RegionTag::Country2);
        CampainDataScript::LoadOrInitCampainData();

        EXPECT_EQ(CampainDataScript::AttackersTag,
                  difficulty == Difficulty::Tutorial ? RegionTag::Country1 : RegionTag::Country2);
        EXPECT_TRUE(CampainDataScript::_BotDataForSave.IsBotsTurn);
        EXPECT_EQ(CampainDataScript::_PlayerBotDataForSave.BotsTag, RegionTag::Country1);
        EXPECT_EQ(CampainDataScript::EnemyRecord().Money, 8000);
        EXPECT_EQ(CampainDataScript::PlayerRecord().Upgrades._Intellegence.CurrentValue, 40);
        EXPECT_EQ(
            CampainDataScript::PlayerRecord().Upgrades._UpgradeMenuButtonsData["UMH_UnlockIntellegenceState"],
            1);
    }
}

TEST_F(StateRules, PlansStayUsedUpFromTheFirstTurnOn) {
    BotDataForSave bot{{.DifficultyLevel = Difficulty::Hard, .BotsTag = RegionTag::Country2}};
    bot.InitPlanningValues();
    bot.PlusMinesPlanOnCurrentTurn(5);
    // Planning again in the same turn does not keep the 5 just added.
    bot.InitPlanningValues();
    EXPECT_EQ(bot.GetMinesPlanOnCurrentTurn(), 0);

    bot.BotTurnsCount = 9;
    bot.PlusTankPlanOnCurrentTurn(-1);
    bot.BotTurnsCount = 14;
    bot.InitPlanningValues();
    EXPECT_EQ(bot.GetTankPlanOnCurrentTurn(), 1);
    EXPECT_EQ(bot.GetSupportPlanOnCurrentTurn(), (BySupport<int>{5, 5, 0, 2}));
}

}  // namespace
}  // namespace parapet
