/*
 * Runs whole battles against the computer opponent and checks when it lets crews and supports go.
 * Its decisions are observed from outside, mainly as the Right side's reserve falling to a given
 * number, and timed with the game clock. The last test gives the Left side a bot as well and only
 * requires that every battle comes to an end.
 */
#include "battle/opponent/opponent.hpp"

#include <gtest/gtest.h>

#include "battle/field/all.hpp"
#include "battle/units/units_controller.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

using enum CrewKind;

int Reserve(CrewKind kind) {
    return BattleData::ReserveOf(Side::Right)[kind];
}

TEST(Opponent, SendsItsQueueAtThePaceOfTheDifficulty) {
    Driver game;
    StartBattle(game, {.Level = Difficulty::Easy, .Length = 10, .EnemyCrews = {1, 0, 0, 0, 0, 2}});
    // One of the two tanks is already on the field when the battle starts, so a single one is left
    // to wait for.
    EXPECT_EQ(Reserve(Tank), 1);
    const double start = Time::Now();
    ASSERT_TRUE(game.WaitUntil([] { return Reserve(Tank) == 0; }, 60));
    // The waits are stretched by 1.4 on this difficulty: the tank leaves after 30 * 1.4 = 42
    // seconds and the rifleman after 32 * 1.4 = 44.8, both counted from the start.
    EXPECT_NEAR(Time::Now() - start, 30 * 1.4, 0.1);
    ASSERT_TRUE(game.WaitUntil([] { return Reserve(Rifleman) == 0; }));
    EXPECT_NEAR(Time::Now() - start, 32 * 1.4, 0.15);
}

TEST(Opponent, WaitsOutAStrongerArmyUntilItComesCloseAndThenShellsIt) {
    Driver game;
    StartBattle(game, {.Length = 3,
                       .PlayerCrews = {4, 0, 0, 0, 0, 0},
                       .EnemyCrews = {1, 0, 0, 0, 0, 0},
                       .EnemySupports = {1, 0, 0, 0}});
    UnitsControllerScript::AddCrewToScene(Side::Left, Rifleman);
    ASSERT_TRUE(game.WaitUntil([] { return Reserve(Rifleman) == 0; }, 60));
    // The lone rifleman is held until the player's man is 10 units from the Right edge, so the
    // position at the moment of release gives the distance that ends the waiting.
    EXPECT_NEAR(UnitsControllerScript::GetNearestHumanUnitPos(Side::Left).x, ALL::EdgeOf(Side::Right) - 10,
                0.1);
    game.Wait(1.1f);
    EXPECT_EQ(BattleData::SpendedNumberOfSupports[SupportKind::Mortar][Side::Right], 1);
}

TEST(Opponent, InACampaignSendsOfficersOneByOneOnlyAgainstTanksAlone) {
    Driver game;
    StartBattle(game, {.Mode = BattleData::BattleModes::Campain,
                       .Length = 10,
                       .PlayerCrews = {1, 0, 0, 0, 0, 1},
                       .EnemyCrews = {0, 0, 0, 0, 2, 0}});
    UnitsControllerScript::AddCrewToScene(Side::Left, Tank);
    game.Wait(5);
    EXPECT_EQ(Reserve(Officer), 2);
    // Booking the loss by hand removes the player's last rifleman from the reckoning without a
    // fight. Only a tank remains on his side, and the first officer is released.
    BattleData::PlusCrewsLossesValue(Side::Left, Rifleman, 1);
    game.Wait(10);
    EXPECT_EQ(Reserve(Officer), 1);
    // The second officer waits for the first to be lost; 10 seconds of tanks alone did not bring
    // him out.
    BattleData::PlusCrewsLossesValue(Side::Right, Officer, 1);
    game.Wait(0.1f);
    EXPECT_EQ(Reserve(Officer), 0);
}

// Both sides play themselves, with everything that the game has.
TEST(Opponent, BattlesOfAllArmsEndOneAfterAnother) {
    constexpr CrewCounts kAllKinds{3, 2, 1, 1, 1, 1};
    const BattlePlan battles[] = {
        {.Length = 3,
         .Trenches = {0.5f},
         .PlayerCrews = kAllKinds,
         .EnemyCrews = kAllKinds,
         .PlayerSupports = {2, 2, 2, 2},
         .EnemySupports = {2, 2, 2, 2},
         .Mines = 40},
        {.Player = Country::German,
         .Enemy = Country::Russian,
         .Length = 1,
         .PlayerCrews = kAllKinds,
         .EnemyCrews = kAllKinds},
        {.Player = Country::Russian,
         .Length = 4,
         .Trenches = {0, 1},
         .PlayerCrews = {4, 0, 0, 0, 0, 0},
         .EnemyCrews = {2, 2, 0, 0, 0, 0},
         .PlayerSupports = {0, 3, 0, 0},
         .EnemySupports = {0, 0, 3, 3},
         .Mines = 20},
    };
    // One Driver serves all the battles, so anything a battle leaves behind carries over into the
    // next one.
    Driver game;
    for (const BattlePlan& battle : battles) {
        StartBattle(game, battle);
        // Attached after each StartBattle, followed by a frame, before its two routines are
        // started.
        PlayerBotScript& player = ALL::TR->Attach<PlayerBotScript>();
        game.Frames();
        player.StartRoutine(player.GenerateCrews(100));
        player.StartRoutine(player.GenerateSupport());
        // Five times normal speed keeps long battles short.
        Time::SetScale(5);
        EXPECT_TRUE(game.WaitUntil(ALL::HasEnded, 300));
    }
}

}  // namespace
}  // namespace parapet
