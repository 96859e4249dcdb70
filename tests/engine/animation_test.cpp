/*
 * Checks clips, the animator that plays them over game time and the two-part limb, using values
 * that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/animation/limb.hpp"
#include "support/driver.hpp"

namespace parapet {
namespace {

const Clip<float> kRamp{"Ramp", {{0, 0}, {1, 10, Ease::Linear}, {2, 20, Ease::In}}, false, {0.5f, 1.5f}};

TEST(Clip, HoldsItsEndsUnlessItLoops) {
    EXPECT_FLOAT_EQ(kRamp.Sample(-1), 0);
    EXPECT_FLOAT_EQ(kRamp.Sample(0.5f), 5);
    // Easing in squares the progress: halfway from 10 to 20 gives 10 + 10 x 0.25 = 12.5.
    EXPECT_FLOAT_EQ(kRamp.Sample(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(kRamp.Sample(4.5f), 20);

    Clip<float> loop = kRamp;
    loop.Loops = true;
    // The clip lasts 2 seconds, so 4.5 wraps to 0.5.
    EXPECT_FLOAT_EQ(loop.Sample(4.5f), 5);

    EXPECT_EQ(kRamp.SinceMark(0.4f), INFINITY);
    EXPECT_FLOAT_EQ(kRamp.SinceMark(1.75f), 0.25f);
}

TEST(Animator, FollowsGameTimeAtItsOwnSpeedAndFadesBetweenClips) {
    Driver game;
    game.Start([](Node&) {});
    Animator<float> animator;
    animator.Play(kRamp);
    game.Wait(0.25f);
    animator.SetSpeed(2);
    game.Wait(0.25f);
    // A quarter second at speed 1 and another at speed 2 reach 0.75 on the ramp.
    EXPECT_NEAR(animator.CurrentPose(), 7.5f, 0.01f);

    Time::SetScale(0);
    game.Wait(1);
    EXPECT_NEAR(animator.CurrentPose(), 7.5f, 0.01f);

    Time::SetScale(1);
    const Clip<float> still{"Still", {{0, 0}}};
    animator.Play(still, 1);
    game.Wait(0.5f);
    // Half of the one-second fade from 7.5 to 0; the old pose is held, not played on.
    EXPECT_NEAR(animator.CurrentPose(), 3.75f, 0.01f);
}

TEST(Limb, BendsToItsSideAndNeverStretches) {
    const Limb leg{5, 5, Bend::Anticlockwise};
    const PlacedLimb bent = leg.Reach({}, {0, -8});
    // Half of 8 is 4, and the root of 25 - 16 puts the joint 3 to the side.
    EXPECT_NEAR(Distance(bent.Lower.Origin, {3, -4}), 0, 0.001f);
    EXPECT_NEAR(Distance(bent.Lower.Point({0, -5}), {0, -8}), 0, 0.001f);

    EXPECT_NEAR(Distance(leg.Reach({}, {30, 0}).End, {10, 0}), 0, 0.001f);
    EXPECT_NEAR(Length(leg.Reach({}, {}).Lower.Origin), 5, 0.001f);
}

}  // namespace
}  // namespace parapet
