/*
 * Checks the arithmetic behind tanks without a battle: armour, the spot where a hit from above is
 * marked, and the aim and reach of the machine gun. Angles are in degrees and run from 0 to 360,
 * so aiming slightly downwards gives a value just under 360.
 */
#include <gtest/gtest.h>

#include "battle/tanks/tank.hpp"
#include "battle/tanks/tank_machinegun.hpp"

namespace parapet {
namespace {

TEST(TankRules, ArmourCountsByTheKindOfHit) {
    // Armour is 50 against blasts and 100 against shell bursts. A blast of 200 leaves 150; one of
    // 50 would leave 0 but is raised to 1. Grenades, mines and machine guns pass in full, and gas
    // does nothing.
    const struct {
        KillType Type;
        int Sent;
        int Taken;
    } cases[] = {
        {KillType::Bullet, 0, 0},
        {KillType::TankMachinegun, 1, 1},
        {KillType::Blast, 200, 150},
        {KillType::Blast, 50, 1},
        {KillType::TankShellBurst, 200, 100},
        {KillType::Grenade, 100, 100},
        {KillType::Mine, 30, 30},
        {KillType::Gas, 300, 0},
    };
    for (const auto& hit : cases)
        EXPECT_EQ(DamageThroughArmor(hit.Type, hit.Sent, 50, 100), hit.Taken) << static_cast<int>(hit.Type);
}

TEST(TankRules, AHitFromAboveMarksTheNearestPartOfTheRoof) {
    const RoofSection roof[] = {{{-2, 1}, {0, 2}}, {{1, 3}, {2, 3}}};
    EXPECT_EQ(PointOnRoof(roof, -5), Vec2(-2, 1));
    // Halfway along the first section, whose height rises from 1 to 2, hence 1.5.
    EXPECT_EQ(PointOnRoof(roof, -1), Vec2(-1, 1.5f));
    // 0.5 lies in the gap, equally far from both sections; the earlier one wins. Beyond either end
    // the outermost point is used.
    EXPECT_EQ(PointOnRoof(roof, 0.5f), Vec2(0, 2));
    EXPECT_EQ(PointOnRoof(roof, 9), Vec2(2, 3));
}

TEST(TankRules, TheMachineGunAimsAlikeInBothDirections) {
    for (const float direction : {1.f, -1.f}) {
        EXPECT_NEAR(MachinegunAngleTo({}, {10 * direction, 0}, direction), 0, 0.01f);
        EXPECT_NEAR(MachinegunAngleTo({}, {8 * direction, 2}, direction), 14, 0.1f);
        // Two along and two down is 45 degrees below level: 360 - 45 = 315.
        EXPECT_NEAR(MachinegunAngleTo({}, {2 * direction, -2}, direction), 315, 0.01f);
    }
}

TEST(TankRules, TheMachineGunReachesOnlyTargetsWithinItsArc) {
    const auto alignsWith = [](float target) {
        float angle = 20;
        for (int step = 0; step < 1000; ++step) {
            // An empty result means that the gun is on target. A target beyond the arc never gives
            // one, so the loop is bounded.
            const std::optional<float> turned = TurnedMachinegun(angle, target);
            if (!turned)
                return true;
            // Brings the angle back into 0 to 360 after a step below zero.
            angle = std::fmod(*turned + 360, 360.f);
        }
        return false;
    };
    for (const float target : {0.f, 45.f, 359.f, 312.f})
        EXPECT_TRUE(alignsWith(target)) << target;
    for (const float target : {60.f, 297.f})
        EXPECT_FALSE(alignsWith(target)) << target;
}

}  // namespace
}  // namespace parapet
