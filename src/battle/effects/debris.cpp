/*
 * Moves thrown earth and dust, and fades the marks left on the ground. Sprays, clods and dust
 * columns are borrowed from the pool and get their values by message right after being shown;
 * marks need no message and start when they are enabled. Each then runs one routine that ends by
 * hiding its object, which hands it back to the pool. Sprays and clods advance by fixed steps,
 * columns and marks by frames.
 */
#include "battle/effects/debris.hpp"

#include "battle/field/all.hpp"
#include "battle/mines/mines.hpp"
#include "battle/units/units_controller.hpp"

namespace parapet {

// A spread of 40 gives sprays at -40, -20, 0, 20 and 40 degrees, each shifted by a whole number
// from -7 to 6.
void DirtScript::ThrowFan(Vec3 position, float spread, float launchSpeed) {
    constexpr int kScatter = 7;
    for (const float share : {-1.f, -0.5f, 0.f, 0.5f, 1.f})
        ShowEffect(BlastPools::DirtIndex, position, share * spread + DrawDegrees(-kScatter, kScatter),
                   launchSpeed);
}

void DirtScript::Begin(float launchSpeed) {
    const float growth = Random::Range(1.01f, 1.02f);
    Self().SetLocalScale(growth);
    picture_.Self().SetAngle(DrawDegrees(0, 360));
    picture_.SetAlpha(1);
    StartRoutine(Fly(launchSpeed / 2, -2 * launchSpeed, growth));
}

Routine DirtScript::Fly(float velocity, float lifetime, float growth) {
    constexpr float kSidewaysPerStep = 0.05f;
    constexpr float kFadeTime = 0.4f;
    // Brings the angle to between -180 and 180 before it is halved. 320 degrees becomes -40; half
    // of 320 itself would have a positive sine and send the spray to the wrong side.
    const float angle = std::remainder(Self().Angle(), 360.f);
    const float sideways = kSidewaysPerStep * std::tan(std::sin(Radians(angle / 2)));
    while (lifetime > 0) {
        co_await NextStep{};
        Self().Move({sideways, -velocity});
        Self().SetLocalScale(Self().LocalScale() * growth);
        lifetime -= Time::Step;
        velocity += Time::Step / 2;
        picture_.SetAlpha(Clamp(lifetime / kFadeTime, 0.f, 1.f));
    }
    Self().SetActive(false);
}

// The groups must have been filled before, as one is picked for each clod. All clods share one
// depth, taken from the edge of the gameplay area and not from the blast.
void SingleDirtScript::ThrowHandful(Vec2 position, Between upwardSpeed, float gravity) {
    constexpr int kClods = 8;
    constexpr Between kSidewaysSpeed{-5, 5};
    const auto& groups = MinesControllerScript::SingleDirtsIndexes;
    const Vec3 start{position, ALL::GameplayArea[1].y - 0.0001f};
    for (int clod = 0; clod < kClods; ++clod) {
        const int group = groups[Random::Range(0, static_cast<int>(groups.size()))];
        ShowEffect(group, start, 0, ClodThrow{{kSidewaysSpeed.Draw(), upwardSpeed.Draw()}, gravity});
    }
}

Routine SingleDirtScript::ThrowMe(ClodThrow toss) {
    const float landHeight = Self().Position().y + Random::Range(-1.f, 1.f);
    const float rotationSpeed = Random::Range(-60.f, 60.f);
    Vec2 velocity = toss.Velocity;
    // The landing height may lie above the start, so it counts only once the clod has stopped
    // rising. Looking one step ahead keeps the clod from sinking below it. Gravity must be
    // positive, or a clod thrown upward never comes down.
    while (velocity.y > 0 || Self().Position().y + velocity.y * Time::Step > landHeight) {
        Self().Move(velocity * Time::Step);
        Self().SetLocalAngle(Self().LocalAngle() + rotationSpeed * Time::Step);
        velocity.y -= toss.Gravity * Time::Step;
        co_await NextStep{};
    }
    Self().SetActive(false);
}

Routine DustLineScript::Launch(DustStreak streak) {
    Self().SetAngle(streak.Angle).SetLocalScale(streak.StartScale);
    for (float age = Time::Delta(); age < streak.Lifetime; age += Time::Delta()) {
        if (age < streak.ScaleTime) {
            const float progress = age / streak.ScaleTime;
            // Height runs ahead of width: halfway through ScaleTime the width has made half of its
            // growth and the height about 94 percent.
            const float height = 1 - std::pow(1 - progress, 4.f);
            Self().SetLocalScale(streak.StartScale +
                                 (streak.FinalScale - streak.StartScale) * Vec2{progress, height});
        }
        // Squared, so most of the dust goes early: at half its lifetime the opacity is a quarter.
        const float left = 1 - age / streak.Lifetime;
        picture_.SetAlpha(left * left);
        co_await NextFrame{};
    }
    Self().SetActive(false);
}

// Draws a new lifetime at each showing, so marks made together needn't vanish together.
void FadingMarkScript::OnEnable() {
    StartRoutine(Fade(lifetime_.Draw()));
}

Routine FadingMarkScript::Fade(float lifetime) {
    Renderer& picture = Self().Get<Renderer>();
    for (float left = lifetime; left > 0; left -= Time::Delta()) {
        picture.SetAlpha(left / lifetime);
        co_await NextFrame{};
    }
    Self().SetActive(false);
}

void ScatterSplinter(Vec3 blast) {
    constexpr float kReach = 3;
    constexpr float kDepthReach = 0.69f;
    // Squaring keeps most of them close.
    const float distance = std::pow(Random::Range(0.f, 1.f), 2.f);
    // A draw of 0.5 is squared to 0.25 and lands 0.75 to one side.
    const float aside = kReach * distance * DrawSign();
    // Height and depth shift by the same amount, so a splash higher up also lies farther back.
    const float deeper = Random::Range(-kDepthReach, kDepthReach);
    Node& splash = EffectsPoolScript::AddObjectToScene(
        UnitsControllerScript::BulletSplashIndex, blast + Vec3{aside, deeper, deeper}, DrawDegrees(-25, 25));
    // Multiplying is harmless to later uses, since the pool restores the group's scale each time
    // it lends a copy.
    splash.SetLocalScale(splash.LocalScale() * DrawBetween({2, 2}, {4, 4}));
}

}  // namespace parapet
