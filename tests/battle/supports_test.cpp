/*
 * Follows the battle supports from the button through the aiming area to the shells and what they
 * hit. The earlier tests work through the interface: wait until a button is ready, open its area,
 * drag it and let go, then compare stock with spent count. The later ones mostly call Launch
 * directly, after overwriting the support's figures in BattleData so that damage can be predicted.
 * A tank robbed of its routines and speed serves both as a fixed target and as a way to keep the
 * battle going.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/field/all.hpp"
#include "battle/hud/support_buttons.hpp"
#include "battle/mines/mines.hpp"
#include "battle/supports/bang.hpp"
#include "battle/supports/shells.hpp"
#include "battle/supports/support_controller.hpp"
#include "battle/tanks/tank.hpp"
#include "battle/units/units_controller.hpp"
#include "engine/graphics/camera.hpp"
#include "state/attrition_records.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

using enum SupportKind;
using Supports = SupportControllerScript;

constexpr Vec2 kMiddleOfView{640, 360};

class SupportsTest : public testing::Test {
protected:
    // A standing tank keeps the stalemate countdown from ending the battle.
    TankScript& StartWithStandingTank(BattlePlan setup) {
        // Overrides any tank count in the given plan; the plan is taken by value, so the caller's
        // copy is untouched.
        setup.PlayerCrews[CrewKind::Tank] = 1;
        StartBattle(game, setup);
        UnitsControllerScript::AddCrewToScene(Side::Left, CrewKind::Tank);
        TankScript& tank = *UnitsControllerScript::TR->GetAll<TankScript>().front();
        // Both steps are needed: the routines could change the speed again, and the speed alone
        // would keep the tank rolling.
        tank.StopAllRoutines();
        tank.fMoveSpeed = 0;
        return tank;
    }

    // Where explosions begin over the next seconds.
    std::vector<Vec2> WatchExplosions(float seconds) {
        std::vector<Vec2> places;
        // Bang objects are reused, so one pointer can stand for several explosions. It is
        // forgotten as soon as the bang is no longer live, and its next showing counts as a new
        // place.
        std::set<const BangScript*> shown;
        const auto look = [&] {
            for (const BangScript* bang : Supports::BangsTR->GetAll<BangScript>()) {
                if (!bang->Live())
                    shown.erase(bang);
                else if (shown.insert(bang).second)
                    places.push_back(bang->Self().Position());
            }
            // Returning false makes WaitUntil run its full time, which turns the condition into a
            // callback made at each check. That is why a false result is expected below.
            return false;
        };
        EXPECT_FALSE(game.WaitUntil(look, seconds));
        return places;
    }

    static int Stock(SupportKind kind) { return BattleData::NumberOfSupportsInBattle[kind][Side::Left]; }
    static int Spent(SupportKind kind) { return BattleData::SpendedNumberOfSupports[kind][Side::Left]; }

    Driver game;
};

TEST_F(SupportsTest, AMortarIsSelectedDraggedAndFired) {
    StartWithStandingTank({.PlayerSupports = {2, 0, 0, 0}});
    // The mortar button needs 15 seconds: a tap at 14 does nothing, one at 15 opens the area.
    game.Wait(14);
    game.Tap("MortarButton");
    EXPECT_FALSE(game.TryFind("MortarArea"));
    game.Wait(1);
    game.Tap("MortarButton");
    ASSERT_TRUE(game.TryFind("MortarArea"));
    // Opening the area costs nothing; stock is taken only when it fires.
    EXPECT_EQ(Stock(Mortar), 2);

    // The area moves by the length of the drag and does not jump to the pointer. The pointer ends
    // at 500, left of the middle at 640, yet the shells fall around x = 5, to the right of the
    // camera at 0.
    game.Drag({300, 300}, {500, 400});
    EXPECT_FLOAT_EQ(Camera::Main().Position().x, 0);
    EXPECT_EQ(game.TextOf("MortarButton"), "1");
    EXPECT_EQ(Spent(Mortar), 1);
    const std::vector<Vec2> explosions = WatchExplosions(13);
    EXPECT_EQ(explosions.size(), 9U);
    // Shells scatter up to 2 units to each side; the extra 0.01 allows for rounding.
    for (const Vec2& place : explosions)
        EXPECT_NEAR(place.x, 5, 2.01);

    // The last one leaves the button asleep for good.
    game.Wait(2.1f);
    game.Tap("MortarButton");
    game.TapAt(kMiddleOfView);
    game.Wait(16);
    game.Tap("MortarButton");
    EXPECT_EQ(Stock(Mortar), 0);
    EXPECT_FALSE(game.TryFind("MortarArea"));
}

TEST_F(SupportsTest, AnAreaIsSwitchedClosedAndLetGoWithoutFiring) {
    StartWithStandingTank({.PlayerSupports = {1, 0, 1, 0}});
    // The anti-tank button takes 20 seconds, longer than the mortar's 15, so both are ready here.
    game.Wait(20.1f);
    game.Tap("MortarButton");
    game.Tap("AntiTankButton");
    EXPECT_FALSE(game.TryFind("MortarArea"));
    // Opening a second area closes the first and also clears its button.
    EXPECT_FALSE(SupportButtonScript::This[Mortar]->IsSelected());

    // Released over the control bar, which the area cannot enter.
    game.Drag(kMiddleOfView, {700, 20});
    const Vec3 place = game.Find("AntiTankArea").Position();
    // The area is held 1 unit above the lower edge of the field, however low the pointer goes.
    EXPECT_NEAR(place.y, ALL::GameplayArea[0].y + 1, 0.001);
    // Moving without pressing must not drag the area along.
    game.MoveTo({900, 500});
    EXPECT_EQ(game.Find("AntiTankArea").Position(), place);

    // A second tap on the same button closes the area without spending the shot.
    game.Tap("AntiTankButton");
    EXPECT_FALSE(game.TryFind("AntiTankArea"));
    EXPECT_EQ(Spent(AntiTank), 0);
}

TEST_F(SupportsTest, ATrenchsControlsDoNotFireAnOpenArea) {
    StartWithStandingTank({.Trenches = {0.2f}, .PlayerSupports = {1, 0, 0, 0}});
    SendIn(Side::Left, CrewKind::Rifleman);
    game.Wait(15.1f);
    game.Tap("MortarButton");
    // Each of these taps lands while the mortar area is open and would fire it if the area took
    // the tap as its own.
    for (const char* control : {"TrenchButton", "Lock", "Slot0"})
        game.Tap(control);
    EXPECT_FALSE(game.TryFind("Slot0"));
    EXPECT_EQ(Spent(Mortar), 0);
}

TEST_F(SupportsTest, AnAreaHeldNearTheEdgeScrollsTheView) {
    StartWithStandingTank({.Length = 4, .PlayerSupports = {1, 0, 0, 0}});
    game.Wait(15.1f);
    game.Tap("MortarButton");
    game.Press(kMiddleOfView);
    game.MoveTo({1200, 360});
    // The pointer rests 80 pixels from the right border. Two seconds are enough for the view to
    // reach the end of the field, where it has to stop.
    game.Wait(2);
    EXPECT_FLOAT_EQ(Camera::Main().View().Max.x, ALL::EdgeOf(Side::Right));
    game.Release();
}

TEST_F(SupportsTest, InAttritionASupportIsUnlockedAndPaidFor) {
    StartBattle(game, {.Mode = BattleData::BattleModes::Atriction, .PlayerSupports = {999, 999, 999, 999}});
    game.Tap("Begin");
    // A reference into the saved data, so the assignments below change what the game itself reads.
    int& money = AtrictionModeData::_DataForSave[Side::Left].Money;
    game.Tap("MortarButton");
    EXPECT_FALSE(game.TryFind("MortarArea"));

    // Until this call the button ignores taps; afterwards only the price stands in the way.
    SupportButtonScript::This[Mortar]->ButtonUnlocked();
    money = 0;
    game.Tap("MortarButton");
    EXPECT_FALSE(game.TryFind("MortarArea"));
    money = 100;
    game.Tap("MortarButton");
    game.TapAt(kMiddleOfView);
    // The shot costs more than 60. In attrition money is what is used up, so the stock stays at
    // 999 although one shot is counted as spent.
    EXPECT_LT(money, 40);
    EXPECT_EQ(Spent(Mortar), 1);
    EXPECT_EQ(Stock(Mortar), 999);
}

TEST_F(SupportsTest, AShellHitsATankOnlyInItsLaneAndLandsOnTheGroundIfItDies) {
    TankScript& tank = StartWithStandingTank({.EnemySupports = {0, 0, 3, 0}});
    BattleData::SupportSides[AntiTank][Side::Right] = {1, 0, 99, 0, 0, 400};
    const auto fireAtDepth = [&](float depth) {
        Supports::Launch(Side::Right, AntiTank, Vec2{tank.Self().Position()} + Vec2{0, depth});
    };
    // Just below the tank's own depth is already outside its lane; 0.4 above it is inside.
    fireAtDepth(-0.1f);
    game.Wait(4);
    EXPECT_EQ(tank.iHealth, 2000);
    fireAtDepth(0.4f);
    game.Wait(4);
    // Of the 400 damage the roof armour takes 50, so 350 gets through.
    EXPECT_EQ(tank.iHealth, 2000 - 350);

    // It dies between the step whose ray finds it and the step in which the shell lands.
    fireAtDepth(0.4f);
    const Node& shell = Supports::ShellsOf(Side::Right, AntiTank).Child(0);
    const Collider& hull = tank.Self().Find("Carcas/Collider").Get<Collider>();
    // Waits until the point 1.5 below the shell has dropped past the top of the hull, so the shell
    // is about to land on the tank.
    ASSERT_TRUE(game.WaitUntil([&] { return shell.Position().y - 1.5f < hull.Bounds().Max.y; }));
    // Mine damage is not reduced by armour, so 2000 is sure to finish the 1650 left.
    DamageMessage::Broadcast(tank.MyGameObjID(), KillType::Mine, 2000);
    const std::vector<Vec2> explosions = WatchExplosions(0.5f);
    ASSERT_EQ(explosions.size(), 1U);
    // The explosion belongs at the depth aimed for, 0.4 above the tank's own, and not up on a roof
    // that no longer counts.
    EXPECT_NEAR(explosions[0].y, tank.Self().Position().y + 0.4f, 0.001);
}

TEST_F(SupportsTest, AnAntiTankStrikeDraggedOntoAnyTankHitsItWithTheShellsThatFallInItsLane) {
    constexpr int kShells = 100;
    constexpr int kDamagePerHit = 10;
    // Repeated with each country as the enemy, because every country's tank has to be hit alike.
    for (const Country enemy : kCountries) {
        StartBattle(game, {.Player = enemy == Country::German ? Country::Britian : Country::German,
                           .Enemy = enemy,
                           .EnemyCrews = {0, 0, 0, 0, 0, 1},
                           .PlayerSupports = {0, 0, 1, 0}});
        // The enemy's single tank is on the field from the start, so it need not be sent.
        TankScript& tank = *UnitsControllerScript::TR->GetAll<TankScript>().front();
        tank.StopAllRoutines();
        tank.fMoveSpeed = 0;
        tank.Self().SetX(Camera::Main().Position().x + 4);
        SupportCharacts& gun = BattleData::SupportSides[AntiTank][BattleData::PlayerSide()];
        gun.StrikesCount = kShells;
        gun.DeltaTime = 0.3f;
        // Armour is added on top so that each hit takes exactly 10 health. Even 100 hits would
        // cost 1000 of 2000, so the tank outlives the strike.
        gun.Damage = kDefaultTank.RoofArmor + kDamagePerHit;
        game.Wait(20.1f);

        game.Tap("AntiTankButton");
        game.Drag(game.PixelAt(game.Find("AntiTankArea").Position()),
                  game.PixelAt(Vec2{tank.Self().Position()} + Vec2{0, 0.4f}));
        // 100 shells at 0.3 seconds apart take 30 seconds; the rest lets the last ones fall.
        game.Wait(36);

        // The lane is 0.8 deep and the shells scatter over 2.
        const int hits = tank.Self().Find("Carcas/Hits").ChildCount();
        // 0.8 of 2 is 0.4, so about 40 of the 100 shells should hit. The margin of 15 covers the
        // random scatter, and the health check then uses the number of marks actually counted.
        EXPECT_NEAR(hits, 0.4 * kShells, 15);
        EXPECT_EQ(tank.iHealth, TankScript::kFullHealth - hits * kDamagePerHit);
    }
}

TEST_F(SupportsTest, GasKillsMenAndLeavesTanksAlone) {
    TankScript& tank =
        StartWithStandingTank({.PlayerCrews = {1, 0, 0, 0, 0, 0}, .EnemySupports = {0, 0, 0, 2}});
    BattleData::SupportSides[Gas][Side::Right] = {2, 0, 99, 0, 0, 300};
    // Puts the tank in the middle of the gas, where it must lose nothing while the rifleman
    // walking in dies.
    tank.Self().SetX(-10);
    Supports::Launch(Side::Right, Gas, {-10, 0});
    UnitsControllerScript::AddCrewToScene(Side::Left, CrewKind::Rifleman);
    game.Wait(11);
    EXPECT_EQ(BattleData::CrewsLossesCount_LayerSorting_[Side::Left][CrewKind::Rifleman], 1);
    EXPECT_EQ(tank.iHealth, 2000);

    // A shell that is used again shows its body again.
    game.Wait(7);
    Supports::Launch(Side::Right, Gas, {});
    EXPECT_TRUE(Supports::ShellsOf(Side::Right, Gas).Child(0).Find("Body").ActiveInHierarchy());
}

TEST_F(SupportsTest, BlastsAndGasSetOffNoMine) {
    StartWithStandingTank({.PlayerSupports = {1, 1, 1, 1}, .Mines = 600});
    // Fires every kind of support once into the same minefield; 15 seconds later not one mine may
    // have gone off.
    for (const SupportKind kind : kSupportKinds)
        Supports::Launch(Side::Left, kind, {});
    game.Wait(15);
    EXPECT_EQ(BattleData::DetonatedNumberOfMines, 0);
}

}  // namespace
}  // namespace parapet
