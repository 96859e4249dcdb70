/*
 * Runs the effects of smoke and fire as routines, which Begin starts with the values of a setup
 * struct. A generator calls TankExhaustScript::Emit at intervals to show pooled puffs beside
 * itself. A cloud drifts with its wind node until a message sends it a speed of its own, and a
 * fire starts a smoke generator before it burns down. Puffs, generators and clouds hide themselves
 * when their time is up, whereas a fire destroys its node.
 */
#include "battle/effects/smoke.hpp"

#include <algorithm>

#include "battle/effects/blast_pools.hpp"
#include "battle/field/all.hpp"
#include "engine/log.hpp"

namespace parapet {

void TankExhaustScript::Emit(Vec3 position, const PuffSetup& setup) {
    constexpr float kScatter = 0.1f;
    position.y += Random::Range(-kScatter, kScatter);
    ShowEffect(BlastPools::TankExhaustIndex, position, DrawDegrees(0, 360), setup);
}

void TankExhaustScript::Begin(PuffSetup setup) {
    speed_ = setup.Drift;
    picture_.SetColor(setup.Tone);
    StartRoutine(Live(setup.Lifetime));
}

Routine TankExhaustScript::Live(float lifetime) {
    constexpr float kFadeIn = 1;
    for (float age = 0; age < lifetime; age += Time::Delta()) {
        // A puff of 4 seconds is opaque at age 1 and has an alpha of (4 - 2.5) / (4 - 1) = 0.5 at
        // age 2.5. A lifetime of 1 or less ends before the second branch is reached, so that
        // branch does not divide by zero.
        picture_.SetAlpha(age < kFadeIn ? age / kFadeIn : (lifetime - age) / (lifetime - kFadeIn));
        ChangeScaleAndSpeed();
        co_await NextFrame{};
    }
    Self().SetActive(false);
}

void TankExhaustScript::ChangeScaleAndSpeed() {
    constexpr float kGrowth = 1.f / 3;
    constexpr float kLift = 0.25f;
    constexpr float kDragPerFrame = 1.005f;
    const float seconds = Time::Delta();
    // The drag below works per call and not per second, so without this return a puff would lose
    // its sideways speed while time stands still.
    if (seconds == 0)
        return;
    Self().SetLocalScale(Self().LocalScale() + seconds * kGrowth);
    // The sign of y is turned because a positive y sinks. A drift of -1 rises at 0.25 units a
    // second, and faster later, as the next line keeps lowering y.
    Self().Move(Vec2{speed_.x, -speed_.y * kLift} * seconds);
    speed_ = {speed_.x / kDragPerFrame, speed_.y - seconds * kLift};
}

Routine SmokeGeneratorScript::GenerateSmoke(SmokeColumn column) {
    // With an interval of zero or less, the time left would not run down and the loop below would
    // not end.
    if (column.Interval <= 0) {
        Log::Info("error");
        column.Interval = 0.5f;
    }
    // The wait comes before the puff, so kWreckSmoke sends its first one after 0.7 seconds and 22
    // in all over its 15 seconds.
    for (float left = column.Duration; left > 0; left -= column.Interval) {
        co_await Seconds{column.Interval};
        const float aside = Random::Range(-column.Width / 2, column.Width / 2);
        TankExhaustScript::Emit(Self().Position() + Vec3{aside, 0, 0}, column.Puff);
    }
    Self().SetActive(false);
}

void SmokeEffectScript::OnEnable() {
    EffectScript::OnEnable();
    // The last use may have ended with the wind off and a speed left over, so both are reset at
    // every showing.
    wind_.SetActive(true);
    dirAndSpeed_ = 0;
    MessengerInt<float>::Listen(Self().NodeId(), this,
                                &SmokeEffectScript::SetVelocity_StartMove_DeactivateWind);
}

void SmokeEffectScript::Begin(CloudSetup setup) {
    Self().SetLocalScale({setup.Scale.x * DrawSign(), setup.Scale.y});
    StartRoutine(Live(setup));
}

void SmokeEffectScript::SetVelocity_StartMove_DeactivateWind(float dirAndSpeed) {
    // The wind would otherwise add its own push to the speed. It stays off until the cloud is next
    // enabled, even when the speed has died away.
    wind_.SetActive(false);
    dirAndSpeed_ = dirAndSpeed;
}

Routine SmokeEffectScript::Live(CloudSetup setup) {
    constexpr float kSpeedKeptPerStep = 0.99f;
    for (float left = setup.Lifetime; left > 0; left -= Time::Step) {
        Self().SetLocalScale(Self().LocalScale() * setup.GrowthPerStep);
        picture_.SetAlpha(left / setup.Lifetime);
        Self().Move({dirAndSpeed_ * Time::Step, 0});
        // About half the speed is left after 69 steps, and the whole glide comes to less than 100
        // times the first step's distance.
        dirAndSpeed_ *= kSpeedKeptPerStep;
        co_await NextStep{};
    }
    Self().SetActive(false);
}

void WindScript::OnFrame() {
    // The script sits on a child, so the drift can be switched off without hiding the parent that
    // it moves.
    Self().Parent().Move({ALL::windSpeed * Time::Delta(), 0});
}

void FireScript::Begin(float lifetime) {
    // The column's duration comes from kWreckSmoke and not from the fire's lifetime.
    SetUpEffect(smokeGenerator_, kWreckSmoke);
    StartRoutine(Burn(lifetime));
}

Routine FireScript::Burn(float lifetime) {
    constexpr float kTimeForStartDecrease = 10;
    constexpr float kAfterlife = 1;
    // The loop runs one second past the lifetime, in which the strength is held at 0. Dying down
    // takes the last ten seconds: with 5 left the strength is 0.5 and the scale 0.8.
    for (float left = lifetime; left + kAfterlife > 0; left -= Time::Delta()) {
        // It shrinks as well, so that it reads as a dying fire rather than a ghost of one.
        const float strength = std::max(left / kTimeForStartDecrease, 0.f);
        Self().Get<Renderer>().SetAlpha(strength);
        Self().SetLocalScale(Lerp(0.6f, 1.f, strength));
        co_await NextFrame{};
    }
    Self().Destroy();
}

}  // namespace parapet
