#pragma once

#include "battle/effects/effect_setup.hpp"
#include "engine/graphics/sprite_renderer.hpp"

namespace parapet {

struct PuffSetup {
    float Lifetime = 0;
    Vec2 Drift;  // A positive y sinks.
    Color Tone;
};

// A puff of exhaust or smoke that fades in, swells, turns upward and fades out.
class TankExhaustScript final : public EffectScript<PuffSetup> {
public:
    explicit TankExhaustScript(SpriteRenderer& picture) : picture_(picture) {}

    // Takes a puff from the pool, a little above or below `position` and turned at random.
    static void Emit(Vec3 position, const PuffSetup& setup);

private:
    void Begin(PuffSetup setup) override;
    Routine Live(float lifetime);
    void ChangeScaleAndSpeed();

    SpriteRenderer& picture_;
    Vec2 speed_;
};

struct SmokeColumn {
    float Interval = 0;
    float Duration = 0;
    float Width = 0;
    PuffSetup Puff;
};

inline constexpr SmokeColumn kHullHitSmoke{0.3f, 3, 0.5f, {4, {0, -1}, {0.4f, 0.4f, 0.4f}}};
inline constexpr SmokeColumn kWreckSmoke{0.7f, 15, 0, {7, {0, -1}, {0.25f, 0.25f, 0.25f}}};
inline constexpr SmokeColumn kCraterSmoke{0.3f, 3, 1, {7, {0, -0.7f}, {0.3f, 0.3f, 0.3f}}};

// Sends up puffs until its time is used up, and then hides.
class SmokeGeneratorScript final : public EffectScript<SmokeColumn> {
private:
    void Begin(SmokeColumn column) override { StartRoutine(GenerateSmoke(column)); }
    Routine GenerateSmoke(SmokeColumn column);
};

struct CloudSetup {
    float Lifetime = 0;
    Vec2 Scale;
    float GrowthPerStep = 1;
};

// The cloud that a blast or a gun leaves hanging. It goes with the wind unless it is sent a speed of its own,
// as a float under its node's id.
class SmokeEffectScript final : public EffectScript<CloudSetup> {
public:
    SmokeEffectScript(SpriteRenderer& picture, Node& wind) : picture_(picture), wind_(wind) {}

private:
    void OnEnable() override;
    void Begin(CloudSetup setup) override;
    void SetVelocity_StartMove_DeactivateWind(float dirAndSpeed);
    Routine Live(CloudSetup setup);

    SpriteRenderer& picture_;
    Node& wind_;
    float dirAndSpeed_ = 0;
};

// Carries its parent along with the wind.
class WindScript final : public Script {
private:
    void OnFrame() override;
};

// Smoke made of particles needs only to be put away when they have gone.
using ParticleSmokeScript = ShortLivedScript;
using MineSmokeBangScript = ShortLivedScript;

// Flames on a wreck. They are set up with their lifetime, die down over it and then remove themselves.
class FireScript final : public EffectScript<float> {
public:
    static constexpr std::string_view kPrefab = "Prefabs/GamePrefabs/Effects/Fire/YellowFire0";

    explicit FireScript(Node& smokeGenerator) : smokeGenerator_(smokeGenerator) {}

private:
    void Begin(float lifetime) override;
    Routine Burn(float lifetime);

    Node& smokeGenerator_;
};

}  // namespace parapet
