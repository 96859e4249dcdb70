/*
 * Plays out battles through a simulated driver and checks who holds a trench, how many crews it
 * counts and when a stalemate ends the fight. Each test starts its own battle, sends crews in by
 * button or puts them straight on the field, lets time pass and then reads the static counters of
 * TrenchesControllerScript. Both sides share those counters, so an index into them names a trench
 * and not a side.
 */
#include "battle/trenches/trenches.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/field/all.hpp"
#include "battle/infantry/human_crew.hpp"
#include "battle/units/draw_checker.hpp"
#include "state/battle_data.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

using Trenches = TrenchesControllerScript;

int MenPast(float x) {
    return static_cast<int>(std::ranges::count_if(
        MenOf(Side::Left), [x](const HumanUnitScript* man) { return man->Self().Position().x > x; }));
}

// The damage is addressed by object id, so it reaches this one man. Callers may read the counters
// straight afterwards, with no frame in between.
void Kill(Node& man) {
    DamageMessage::Broadcast(man.ObjectId(), KillType::Bullet, 101);
}

TEST(Trenches, ThreeCrewsStayTheRestWalkOnAndASlotSendsItsCrewOut) {
    Driver game;
    StartBattle(game, {.Length = 6, .Trenches = {0}, .PlayerCrews = {5}});
    const float trench = Trenches::TrenchesPositionsX[0];
    EXPECT_EQ(trench, ALL::EdgeOf(Side::Left) + 7);
    for (int crew = 0; crew < 5; ++crew) {
        game.Tap("RiflemanButton");
        game.Wait(2.1f);
    }
    game.Wait(20);
    EXPECT_EQ(Trenches::CrewsCount[0], 3);
    // Five crews less the three that stay leave two walking on, which at four riflemen each makes
    // 8.
    EXPECT_EQ(MenPast(trench + 2), 8);
    for (HumanUnitScript* man : MenOf(Side::Left)) {
        if (man->CurrentlyInTrench()) {
            EXPECT_NEAR(man->Self().Position().x, trench + 0.2f, 0.25f);
        }
    }

    game.Tap("TrenchButton");
    game.Tap("Slot1");
    EXPECT_FALSE(game.TryFind("Slot1"));
    game.Wait(3);
    // The four men of the crew sent out join the 8 already past.
    EXPECT_EQ(MenPast(trench + 2), 12);

    // The free slot stays free while the trench is locked.
    game.Tap("Lock");
    SendIn(Side::Left, CrewKind::Officer);
    game.Wait(14);
    // An officer comes alone, so 12 + 1 = 13, and the trench keeps its 3 - 1 = 2 crews.
    EXPECT_EQ(MenPast(trench + 2), 13);
    EXPECT_EQ(Trenches::CurrentNumberOfAllCrewsInTrenches, 2);
}

TEST(Trenches, ASlotCountsItsMenDownAndTheEnemyTakesAnEmptiedTrench) {
    Driver game;
    StartBattle(game, {.Length = 2, .Trenches = {0.25f, 0.6f}});
    Node& crew = SendIn(Side::Left, CrewKind::Machinegun);
    ASSERT_TRUE(game.WaitUntil([] { return Trenches::CrewsCount[0] == 1; }, 20));
    game.Tap("TrenchButton");
    EXPECT_EQ(game.TextOf("Slot0"), "2");
    Kill(crew.Child(0));
    EXPECT_EQ(game.TextOf("Slot0"), "1");
    Kill(crew.Child(1));
    EXPECT_EQ(Trenches::CurrentNumberOfAllCrewsInTrenches, 0);
    // Losing its last man does not free a trench: it stays with its side until an enemy crew gets
    // in.
    EXPECT_EQ(Trenches::TrenchesLayer[0], LayerOf(Side::Left));

    Node& enemy = SendIn(Side::Right, CrewKind::Machinegun);
    ASSERT_TRUE(game.WaitUntil([] { return Trenches::CrewsCount[1] == 1; }, 25));
    // A crew cut down to one man can still be sent on, and still counts as a whole crew on
    // arrival.
    Kill(enemy.Child(0));
    Trenches::SendCrew(1, 0);
    ASSERT_TRUE(game.WaitUntil([] { return Trenches::CrewsCount[0] == 1; }, 20));
    EXPECT_EQ(Trenches::TrenchesLayer[0], LayerOf(Side::Right));
    EXPECT_FALSE(game.TryFind("Controls"));
}

TEST(Trenches, ACrewAsksForItsPlaceWhenItsLastStragglerDies) {
    Driver game;
    StartBattle(game, {.Trenches = {0}});
    Node& crew = Deploy(Side::Left, CrewKind::Sniper, -13, -13);
    // Moved far behind his partner, this man keeps the crew incomplete: one man is in the trench,
    // yet no crew is counted.
    crew.Child(1).SetX(-40);
    ASSERT_TRUE(game.WaitUntil([&] { return crew.Get<HumanCrewScript>().UnitsInTrenchCount == 1; }));
    EXPECT_EQ(Trenches::CrewsCount[0], 0);
    Kill(crew.Child(1));
    EXPECT_EQ(Trenches::CrewsCount[0], 1);
}

TEST(Trenches, TwoSidesThatJumpInTogetherLeaveTheRegisterSound) {
    Driver game;
    StartBattle(game, {.Trenches = {0.5f}});
    BlindEveryone();
    const float trench = Trenches::TrenchesPositionsX[0];
    Deploy(Side::Left, CrewKind::Officer, trench - 2, trench - 2);
    Deploy(Side::Right, CrewKind::Officer, trench + 2.4f, trench + 2.4f);
    game.Wait(6);
    // One side has to end up with the trench and the other with nobody in it, or both would count
    // as holders.
    EXPECT_EQ(Trenches::TrenchesLayer[0], LayerOf(Side::Right));
    EXPECT_EQ(Trenches::CurrentNumberOfAllCrewsInTrenches, 1);
    EXPECT_FALSE(MenOf(Side::Left)[0]->CurrentlyInTrench());
}

TEST(Stalemate, CountsOnlyWhileEveryCrewIsInATrench) {
    Driver game;
    StartBattle(game, {.Trenches = {0}});
    game.Wait(29);
    SendIn(Side::Left, CrewKind::Officer);
    game.Wait(2);
    EXPECT_FALSE(DrawCheckerScript::IsCoroutineEnabled());

    ASSERT_TRUE(game.WaitUntil(DrawCheckerScript::IsCoroutineEnabled, 15));
    Time::SetScale(2);
    // The two waits bracket the end of the battle: not yet over after 14.8, decided by 15.2, at
    // time scale 2.
    game.Wait(14.8f);
    EXPECT_FALSE(ALL::HasEnded());
    game.Wait(0.4f);
    EXPECT_EQ(BattleData::WhoIsWon, Country::German);
}

}  // namespace
}  // namespace parapet
