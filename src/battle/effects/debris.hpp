#pragma once

#include "battle/effects/effect_setup.hpp"
#include "engine/graphics/sprite_renderer.hpp"

// The earth that blasts throw up, and the marks that blasts and tanks leave on the ground.
namespace parapet {

// A spray of earth. It is set up with its launch speed, which is negative, and its angle decides to which side
// it goes.
class DirtScript final : public EffectScript<float> {
public:
    explicit DirtScript(SpriteRenderer& picture) : picture_(picture) {}

    // Five sprays, from `spread` degrees to one side to as many to the other.
    static void ThrowFan(Vec3 position, float spread, float launchSpeed);

private:
    void Begin(float launchSpeed) override;
    Routine Fly(float velocity, float lifetime, float growth);

    SpriteRenderer& picture_;
};

struct ClodThrow {
    Vec2 Velocity;
    float Gravity = 0;
};

// One clod that tumbles through an arc and vanishes where it lands.
class SingleDirtScript final : public EffectScript<ClodThrow> {
public:
    // The eight clods of one blast.
    static void ThrowHandful(Vec2 position, Between upwardSpeed, float gravity);

private:
    void Begin(ClodThrow toss) override { StartRoutine(ThrowMe(toss)); }
    Routine ThrowMe(ClodThrow toss);
};

struct DustStreak {
    Vec2 StartScale;
    Vec2 FinalScale;
    float Angle = 0;
    float Lifetime = 0;
    float ScaleTime = 0;
};

// A column of dust that shoots up, widens and slowly thins.
class DustLineScript final : public EffectScript<DustStreak> {
public:
    explicit DustLineScript(SpriteRenderer& picture) : picture_(picture) {}

private:
    void Begin(DustStreak streak) override { StartRoutine(Launch(streak)); }
    Routine Launch(DustStreak streak);

    SpriteRenderer& picture_;
};

// A mark on the ground that fades evenly from the moment that it is shown.
class FadingMarkScript final : public Script {
public:
    explicit FadingMarkScript(Between lifetime) : lifetime_(lifetime) {}

private:
    void OnEnable() override;
    Routine Fade(float lifetime);

    Between lifetime_;
};

using FunnelScript = FadingMarkScript;
using TankTrucksTrailScript = FadingMarkScript;

// An oversized bullet splash somewhere around a blast: a splinter striking the ground.
void ScatterSplinter(Vec3 blast);

}  // namespace parapet
