/*
 * Checks how mines are laid, what sets them off and whose damage they carry. The tests share a
 * fixture that drops a mine at a chosen depth beside a tank and waits briefly for contact. Results
 * are read from the children of the mines node, the count of detonated mines and the tank's
 * health.
 */
#include "battle/mines/mines.hpp"

#include <gtest/gtest.h>

#include "battle/tanks/tank.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/units/units_controller.hpp"
#include "engine/scene/prefabs.hpp"
#include "state/attrition_records.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

using Mines = MinesControllerScript;

class MinesTest : public testing::Test {
protected:
    static TankScript& SendTank() {
        UnitsControllerScript::AddCrewToScene(Side::Left, CrewKind::Tank);
        // Takes the first tank in the scene, so it returns the new one only if no other tank is
        // there.
        return *UnitsControllerScript::TR->GetAll<TankScript>().front();
    }

    void LayMineBy(const TankScript& tank, float depth) {
        Prefabs::Make(Mines::kMinePrefab, Mines::TR.Get(), tank.Self().Position() + Vec3{0, depth, 0});
        game.Wait(0.2f);
    }

    Driver game;
};

TEST_F(MinesTest, AreSharedEvenlyBetweenTheTrenchesAndKillMen) {
    // The count does not divide evenly, so the odd mine is left out and 1500 are laid.
    StartBattle(game, {.Trenches = {0.3f, 0.7f}, .PlayerCrews = {1, 0, 0, 0, 0, 0}, .Mines = 1501});
    EXPECT_EQ(Mines::TR->ChildCount(), 1500);
    for (const Node* mine : Mines::TR->Children()) {
        for (const float trench : TrenchesControllerScript::TrenchesPositionsX)
            EXPECT_GE(std::abs(mine->Position().x - trench), 1.999f);
    }

    UnitsControllerScript::AddCrewToScene(Side::Left, CrewKind::Rifleman);
    ASSERT_TRUE(game.WaitUntil(
        [] { return BattleData::CrewsLossesCount_LayerSorting_[Side::Left][CrewKind::Rifleman] == 1; }, 20));
    game.Wait(0.2f);
    EXPECT_EQ(Mines::TR->ChildCount(), 1500 - BattleData::DetonatedNumberOfMines);
}

TEST_F(MinesTest, GoOffUnderATankOnlyInItsLaneWithTheDefendersDamage) {
    StartBattle(game, {.PlayerCrews = {0, 0, 0, 0, 0, 1}});
    BattleData::MinesSides[Side::Right].Damage = 130;
    const TankScript& tank = SendTank();
    // Depths 1 and -0.2 lie outside the tank's lane and do nothing; 0.5 lies inside it. The full
    // 130 is then taken, with no armour subtracted.
    LayMineBy(tank, 1);
    LayMineBy(tank, -0.2f);
    EXPECT_EQ(BattleData::DetonatedNumberOfMines, 0);
    LayMineBy(tank, 0.5f);
    EXPECT_EQ(BattleData::DetonatedNumberOfMines, 1);
    EXPECT_EQ(tank.iHealth, 2000 - 130);
}

TEST_F(MinesTest, InAttritionAreBoughtAndHaveThePlayersDamage) {
    StartBattle(game, {.Mode = BattleData::BattleModes::Atriction});
    game.Tap("Begin");
    // A mine costs 10, so 19 buys one and leaves 9; the second request is refused without laying
    // or charging anything.
    AtrictionModeData::_DataForSave[Side::Left].Money = 19;
    Mines::FOR_ATRICTION_MODE_AddMine(Side::Left);
    Mines::FOR_ATRICTION_MODE_AddMine(Side::Left);
    EXPECT_EQ(Mines::TR->ChildCount(), 1);
    EXPECT_EQ(AtrictionModeData::_DataForSave[Side::Left].Money, 9);

    // Here the Left side's damage applies to a Left tank, whereas in the ordinary battle above it
    // was the Right side's.
    BattleData::MinesSides[Side::Left].Damage = 170;
    const TankScript& tank = SendTank();
    LayMineBy(tank, 0.5f);
    EXPECT_EQ(tank.iHealth, 2000 - 170);
}

}  // namespace
}  // namespace parapet
