/*
 * Follows tanks through a battle: the duel, the wreck, the limit on lanes, the fight against
 * infantry and a breakthrough in attrition. Tanks are sent through the same call as any other crew
 * and then watched by their state, speed, health and hit marks. Several checks depend on the order
 * of events, since a lane is freed only when the tank or its wreck has left the scene.
 */
#include <gmock/gmock.h>

#include "battle/effects/smoke.hpp"
#include "battle/field/all.hpp"
#include "battle/tanks/tank.hpp"
#include "battle/units/draw_checker.hpp"
#include "battle/units/units_controller.hpp"
#include "foundation/bus/game_event.hpp"
#include "state/attrition_records.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

constexpr CrewCounts kOneTank{0, 0, 0, 0, 0, 1};

class TanksTest : public testing::Test {
protected:
    TankScript& Send(Side side) {
        UnitsControllerScript::AddCrewToScene(side, CrewKind::Tank);
        // If the crew is refused, this is the side's previous last tank, not a new one.
        return LatestTank(side);
    }

    static TankScript& LatestTank(Side side) {
        // Needs at least one tank of that side in the scene, as back() on an empty list is
        // undefined.
        return *UnitsControllerScript::CrewsOf(side, CrewKind::Tank).GetAll<TankScript>().back();
    }

    static int Losses(Side side, CrewKind kind) {
        return BattleData::CrewsLossesCount_LayerSorting_[side][kind];
    }

    Driver game;
};

TEST_F(TanksTest, TwoTanksCloseStopAndFightUntilOneBurns) {
    StartBattle(game, {.Length = 3, .PlayerCrews = kOneTank, .EnemyCrews = kOneTank});
    const Ref<TankScript> left = Send(Side::Left);
    // Nobody sends this one: the enemy's only tank is already on the field when the battle starts.
    const Ref<TankScript> right = LatestTank(Side::Right);
    // Reads both tanks, so it may be called only while neither has been removed.
    const auto gap = [&] { return right->Self().Position().x - left->Self().Position().x; };

    ASSERT_TRUE(game.WaitUntil([&] { return left->UnitState == TankState::FightingTank; }, 60));
    // The duel opens at about 30 units, but both keep rolling until they stand roughly 14.5 apart.
    EXPECT_NEAR(gap(), 30, 3.1);
    EXPECT_FALSE(DrawCheckerScript::IsCoroutineEnabled());
    ASSERT_TRUE(game.WaitUntil([&] { return left->fMoveSpeed == 0 && right->fMoveSpeed == 0; }, 30));
    EXPECT_NEAR(gap(), 14.5, 2);

    const Node& marks = right->Self().Find("Carcas/Hits");
    // Waits for one more mark than there was at the call, so two calls in a row give the time
    // between two hits, about 4.5 seconds.
    const auto waitForHit = [&] {
        const int before = marks.ChildCount();
        EXPECT_TRUE(game.WaitUntil([&] { return marks.ChildCount() > before; }));
        return Time::Now();
    };
    const double firstHit = waitForHit();
    EXPECT_NEAR(waitForHit() - firstHit, 4.5, 0.56);

    ASSERT_TRUE(game.WaitUntil([&] { return left->iHealth <= 0 || right->iHealth <= 0; }, 60));
    // Keeps hold of whichever tank lost; the same Ref later shows that the wreck has been removed.
    const Ref<TankScript> wreck = left->iHealth <= 0 ? left : right;
    EXPECT_EQ(Losses(wreck->MySide, CrewKind::Tank), 1);
    EXPECT_EQ(wreck->Self().Tint(), kWhite.Shaded(0.5f));
    EXPECT_EQ(wreck->Self().GetAll<FireScript>().size(), 2U);
    // A wreck lasts 15 seconds: still there at 14.8, gone at 15.2.
    game.Wait(14.8f);
    EXPECT_TRUE(wreck);
    game.Wait(0.4f);
    EXPECT_FALSE(wreck);
    EXPECT_TRUE(game.WaitUntil(ALL::HasEnded, 90));
}

TEST_F(TanksTest, ATenthTankIsRefusedUntilAWreckHasGone) {
    StartBattle(game, {.PlayerCrews = {0, 0, 0, 0, 0, 10}});
    for (int count = 0; count < 10; ++count)
        Send(Side::Left);
    // Only nine fit at once. The tenth is refused and stays in reserve instead of being lost.
    EXPECT_EQ(BattleData::ReserveOf(Side::Left)[CrewKind::Tank], 1);

    DamageMessage::Broadcast(LatestTank(Side::Left).MyGameObjID(), KillType::Mine, TankScript::kFullHealth);
    // Just longer than a wreck lasts, so its lane is free again.
    game.Wait(15.1f);
    Send(Side::Left);
    EXPECT_EQ(BattleData::ReserveOf(Side::Left)[CrewKind::Tank], 0);
}

TEST_F(TanksTest, ATankMowsDownInfantryAndDrivesOn) {
    StartBattle(
        game,
        {.Player = Country::Russian, .Length = 3, .PlayerCrews = kOneTank, .EnemyCrews = {4, 0, 0, 0, 0, 0}});
    const TankScript& tank = Send(Side::Left);
    ASSERT_TRUE(game.WaitUntil([&] { return Losses(Side::Right, CrewKind::Rifleman) == 4; }, 240));
    // Riflemen do wear the tank down a little, though they cannot stop it.
    EXPECT_LT(tank.iHealth, TankScript::kFullHealth);
    ASSERT_TRUE(game.WaitUntil(ALL::HasEnded, 90));
    EXPECT_EQ(BattleData::WhoIsWon, Country::Russian);
}

TEST_F(TanksTest, ABreakthroughInAttritionPaysForThePlayersTanksAndFreesEveryLine) {
    StartBattle(game, {.Mode = BattleData::BattleModes::Atriction});
    const Ref<TankScript> own = Send(Side::Left);
    const Ref<TankScript> enemy = Send(Side::Right);
    // Fills every remaining lane with enemy tanks, so that the breakthrough has a full field to
    // clear.
    while (UnitsControllerScript::IsTankLineAvaliable())
        Send(Side::Right);
    const int money = AtrictionModeData::_DataForSave[Side::Left].Money;

    Messenger<>::Broadcast(GameEvent::AtrictionMode::PLAYERS_CREW_GET_VICTORY_POINT);
    // 600 is paid for the player's one tank; the enemy's many tanks bring nothing.
    EXPECT_EQ(AtrictionModeData::_DataForSave[Side::Left].Money, money + 600);
    game.Frames(2);
    EXPECT_FALSE(own || enemy);
    // Nine tanks fit only if every lane was given back; a single one still held would log the
    // message checked below.
    for (int count = 0; count < 9; ++count)
        Send(Side::Left);
    EXPECT_FALSE(game.Logged("No area for tank"));
}

}  // namespace
}  // namespace parapet
