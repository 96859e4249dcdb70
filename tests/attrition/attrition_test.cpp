/*
 * Plays the attrition mode through its buttons and checks money, crews, unlocks and what is left
 * for the next battle. A test creates a Driver and calls StartAttrition, and a tap on Begin then
 * sets the battle going. Results are read partly from labels and partly from static controllers,
 * which tests also use to set money or place crews directly.
 */
#include <gmock/gmock.h>

#include "attrition/attrition_controller.hpp"
#include "attrition/attrition_opponent.hpp"
#include "battle/field/all.hpp"
#include "battle/units/units_controller.hpp"
#include "state/battle_data.hpp"
#include "support/attrition_player.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

using testing::AllOf;
using testing::HasSubstr;

int Money() {
    return AtrictionModeControllerScript::PlayerRecord().Money;
}

int CrewsOnField(Side side, CrewKind kind = CrewKind::Rifleman) {
    return UnitsControllerScript::CrewsOf(side, kind).ChildCount();
}

TEST(Attrition, WaitsBehindItsIntroThenPaysBySecondsOfBattleTime) {
    Driver game;
    StartAttrition(game);
    game.Wait(5);
    game.Tap("AtrictionRiflemanCrewButton");
    EXPECT_EQ(game.TextOf("MoneyText"), "200");
    EXPECT_EQ(game.TextOf("BotLevelText"), "1");

    game.Tap("Begin");
    // Income is 10 for each full second of battle time, so 3.3 seconds pay 30. Two seconds at
    // double speed count as four, which brings the clock to 7.3 and the money to 200 + 70.
    game.Wait(3.3f);
    EXPECT_EQ(game.TextOf("MoneyText"), "230");
    Time::SetScale(2);
    game.Wait(2);
    EXPECT_EQ(Money(), 270);

    for (const char* locked : {"AtrictionAssaultCrewButton", "AtrictionTankCrewButton", "MortarButton"})
        game.Tap(locked);
    // A rifle crew costs 50. Even if a payout of 10 arrived around the tap, 49 would still be too
    // little.
    SetPlayersMoney(39);
    game.Tap("AtrictionRiflemanCrewButton");
    EXPECT_EQ(CrewsOnField(Side::Left) + CrewsOnField(Side::Left, CrewKind::Assault), 0);
    Time::SetScale(0);
    SetPlayersMoney(50);
    game.Tap("AtrictionRiflemanCrewButton");
    EXPECT_EQ(CrewsOnField(Side::Left), 1);
    EXPECT_EQ(Money(), 0);
}

TEST(Attrition, ABreakthroughPaysEachCrewOnceAndClearsTheField) {
    Driver game;
    StartAttrition(game, Side::Right);
    game.Tap("Begin");
    Deploy(Side::Right, CrewKind::Rifleman, 40, 41);
    game.Wait(1.2f);
    Time::SetScale(2);
    const int before = Money();
    const float goal = ALL::VictoryPointsX[0];
    // The right side advances towards smaller x, so these positions are already past the goal. The
    // gain is compared exactly after six frames, because a reward paid again on a later frame
    // would exceed 150.
    Deploy(Side::Right, CrewKind::Rifleman, goal - 0.2f, goal - 0.1f);
    game.Frames(6);
    EXPECT_EQ(Money() - before, 150);
    EXPECT_EQ(CrewsOnField(Side::Left) + CrewsOnField(Side::Right), 0);
    EXPECT_FALSE(ALL::HasEnded());
}

TEST(Attrition, TheOpponentsBreakthroughEndsItAndTheNextBattleStartsAfresh) {
    Driver game;
    for (int battle = 0; battle < 2; ++battle) {
        StartAttrition(game);
        EXPECT_EQ(CrewsOnField(Side::Right), 1) << "battle " << battle;
        game.Tap("Begin");
        Time::SetScale(2);
        // The player sends nobody, so the opponent crosses unhindered. ASSERT stops the test if no
        // window comes, since the next lines read and tap it.
        ASSERT_TRUE(game.WaitUntil([&game] { return game.TryFind("WindowBattleEndedStats") != nullptr; }, 400));
        EXPECT_THAT(game.TextOf("WindowBattleEndedStats/Title"),
                    AllOf(HasSubstr("Easy"), HasSubstr(ToText(AtrictionModeBotScript::CurrentBotLevel))));
        game.Tap("WindowBattleEndedStats/Ok");
    }
}

TEST(Attrition, ACustomBattleAfterwardsInheritsNoSupportsAndNoOfficersBonus) {
    const auto& bonus = UnitsControllerScript::OfficersBonusData::CurrentOfficersBonusInBattle;
    Driver game;
    StartAttrition(game);
    game.Tap("Begin");
    Deploy(Side::Left, CrewKind::Officer, 5, 6);
    game.Frames();
    // Unless the bonus is above zero here, finding zero in the next battle would prove nothing.
    ASSERT_GT(bonus[Side::Left], 0);
    BattleData::OfficerSides[Side::Left].ForUM_PlusCommandLevel(0.5f);

    for (const char* button : {"PauseButton", "PauseMenu/Quit", "WindowQuitBattle/Yes"})
        game.Tap(button);
    ASSERT_TRUE(game.WaitUntil([&game] { return game.TryFind("WindowBattleEndedStats") != nullptr; }));
    for (const char* button : {"WindowBattleEndedStats/Ok", "SingleGameButton", "West", "LaunchBattleButton"})
        game.Tap(button);

    ASSERT_EQ(Scenes::Current(), "game");
    EXPECT_EQ(BattleData::NumberOfSupportsInBattle, SupportCounts{});
    EXPECT_EQ(bonus, BySide<float>{});
    EXPECT_EQ(BattleData::OfficerSides[Side::Left], kDefaultOfficer);
}

TEST(Attrition, TheOpponentRisesAndUnlocksOnScheduleAndAnHourLeavesNothingBehind) {
    Driver game;
    StartAttrition(game);
    game.Tap("Begin");
    Time::SetScale(10);
    const auto& upgrades = AtrictionModeControllerScript::EnemyRecord().Upgrades;
    // Shared by all calls, so targets count from here: playUntil(495) after playUntil(195) plays
    // 300 seconds more.
    const double start = Time::Now();
    // The player holds his own with free crews, and breaks through now and then.
    const auto playUntil = [&](int second) {
        while (Time::Now() - start < second) {
            if (CrewsOnField(Side::Left, CrewKind::Sniper) < 6)
                SendIn(Side::Left, CrewKind::Sniper);
            // Clearing the field before the opponent's leading man reaches the left end keeps the
            // battle from ending within the hour.
            if (UnitsControllerScript::GetNearestHumanUnitPos(Side::Right).x < 10)
                AtrictionModeControllerScript::DestroyAllCrews_RewardPlayer();
            game.Frames(6);
        }
    };
    playUntil(195);
    EXPECT_EQ(game.TextOf("BotLevelText"), "1");
    playUntil(495);
    EXPECT_EQ(game.TextOf("BotLevelText"), "3");
    EXPECT_FALSE(upgrades.Artillery.IsUnlocked);
    playUntil(510);
    EXPECT_TRUE(upgrades.Artillery.IsUnlocked);

    const auto objectsOnAClearField = [&game] {
        AtrictionModeControllerScript::DestroyAllCrews_RewardPlayer();
        game.Frames();
        return Tracked::LiveCount();
    };
    playUntil(1800);
    const int halfway = objectsOnAClearField();
    playUntil(3600);
    // Crews are cleared before both counts to make them comparable. A count of 1000 at half time
    // would allow fewer than 1100 here.
    EXPECT_LT(objectsOnAClearField(), halfway * 1.1);
    EXPECT_TRUE(upgrades.Sniper.IsUnlocked);
    EXPECT_FALSE(upgrades.Assault.IsUnlocked || ALL::HasEnded());
}

}  // namespace
}  // namespace parapet
