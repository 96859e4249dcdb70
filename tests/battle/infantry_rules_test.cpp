/*
 * Checks the infantry's tables and formulas directly, without starting a battle. Clips are held
 * against the marks and trench movements that depend on them, falls against the state a man dies
 * in, and flight times against worked values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/infantry/death_rules.hpp"
#include "battle/infantry/grenade.hpp"
#include "battle/infantry/infantry_kinds.hpp"
#include "battle/world.hpp"

namespace parapet {
namespace {

using enum HumanState;

// A clip that is shortened past its marks leaves a kind unable to shoot or throw, without any error.
TEST(InfantryClips, AreLongEnoughForTheirMarksAtTheSlowestPace) {
    constexpr float kSlowestPace = 0.875f;
    for (CrewKind kind : kInfantryKinds) {
        const InfantryKind& row = kInfantry[kind];
        const ClipFamily& clips = row.Animations();
        for (HumanState state :
             {Next(PostureFor(row.MinShootState)), Next(PostureFor(row.MaxShootState)), ShootingFromTrench}) {
            // ASSERT comes before the lookup because the checks below need the clip. The state
            // after it must have one too, as the man moves on to it.
            ASSERT_TRUE(clips.Has(state) && clips.Has(Next(state))) << NameOf(kind);
            const SoldierClip& clip = clips[state];
            EXPECT_EQ(clip.Marks.size(), kind == CrewKind::Machinegun ? 5u : 1u) << clip.Name;
            EXPECT_GE(clip.Marks.front(), 0) << clip.Name;
            EXPECT_TRUE(std::ranges::is_sorted(clip.Keys, {}, &Key<SoldierPose>::Time)) << clip.Name;
        }
        EXPECT_FLOAT_EQ(clips[Stopping].Length(), 0.6f);
        EXPECT_EQ(JumpMarker().Sample(clips[JumpingIntoTrench].Length() - 0.02f), world::kTrenchJump);
        EXPECT_EQ(ClimbMarker().Sample(clips[ClimbingOut].Length()), world::kTrenchClimb);
    }
    for (HumanState state : {Throwing, ThrowingFromTrench})
        EXPECT_GT(RiflemansAnimations()[state].Length(), kGrenadeDrawnMark / kSlowestPace);
}

TEST(DeathRules, AManFallsFromThePoseThatHeWasIn) {
    // TimeLeft is what remains of the state, and it matters where the body changes height. A
    // machine gunner who is Lowering still falls lying with 1 left, kneeling with 0.5 and standing
    // with 0.4. A man jumping into a trench gets the trench fall once only 0.6 is left.
    const struct {
        HumanState State;
        CrewKind Kind;
        float TimeLeft;
        std::string_view Fall;
    } cases[] = {
        {Walking, CrewKind::Officer, 0, "DollOfficer_Bullet1"},
        {Shooting, CrewKind::Officer, 0, "DollOfficer_Bullet2"},
        {Shooting, CrewKind::Rifleman, 0, "Doll_BulletStand1"},
        {Shooting, CrewKind::Machinegun, 0, "Doll_BulletLieDown"},
        {Lowering, CrewKind::Machinegun, 1, "Doll_BulletLieDown"},
        {Lowering, CrewKind::Machinegun, 0.5f, "Doll_BulletOnKnee1"},
        {Lowering, CrewKind::Machinegun, 0.4f, "Doll_BulletStand1"},
        {LyingDown, CrewKind::Rifleman, 0.3f, "Doll_BulletLieDown"},
        {JumpingIntoTrench, CrewKind::Sniper, 1.3f, "Doll_BulletOnKnee2"},
        {JumpingIntoTrench, CrewKind::Sniper, 0.6f, "Doll_Grenade1"},
        {ClimbingOut, CrewKind::Assault, 1, "Doll_BulletStand2"},
        {WaitingInTrench, CrewKind::Officer, 0, "Doll_Grenade1"},
    };
    for (const auto& [state, kind, timeLeft, fall] : cases)
        EXPECT_EQ(DollClip(FallFor(state, kind, timeLeft)).Name, fall) << IndexOf(state) << " " << NameOf(kind);

    EXPECT_EQ(GasFall(GasPostureOf(Shooting, CrewKind::Machinegun)).Name, "Doll_GasLieDown");
    EXPECT_EQ(GasFall(GasPostureOf(Shooting, CrewKind::Rifleman)).Name, "Doll_GasStand1");
    EXPECT_EQ(GasFall(GasPostureOf(ThrowingFromTrench, CrewKind::Assault)).Name, "Doll_GasInTrench1");
}

TEST(FlyTime, IsInfiniteForAHeightOutOfReach) {
    using Flight = MovingInZAxisObjectsScript;
    // With speed and pull both 10, the height is 10t - 5t². It is back at 0 after 2 seconds, and
    // passes 3.75 at 0.5 on the way up and at 1.5 on the way down; the last argument selects
    // which. The peak is 5, so 6 is out of reach.
    EXPECT_FLOAT_EQ(Flight::CalculateFlyTimeOfObject(10, 10, 0, 0, 1), 2);
    EXPECT_FLOAT_EQ(Flight::CalculateFlyTimeOfObject(10, 10, 0, 3.75f, 0), 0.5f);
    EXPECT_EQ(Flight::CalculateFlyTimeOfObject(10, 10, 0, 6, 1), INFINITY);
}

}  // namespace
}  // namespace parapet
