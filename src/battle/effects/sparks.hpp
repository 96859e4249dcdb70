#pragma once

#include "battle/effects/effect_setup.hpp"

namespace parapet {

struct SparkFlight {
    Between Speed;
    Between Lifetime;
    Vec2 MinScale;
    Vec2 MaxScale;
    Between SpeedKeptPerFrame;
};

// A spark that flies straight out along its angle, slowing and shortening.
class SparkBangScript final : public EffectScript<SparkFlight> {
private:
    void OnCreate() override;
    void Begin(SparkFlight flight) override;
    Routine StartFly(float lifetime, float speed, float speedKept);
};

// Throws sparks in a fan of 140 degrees above a burst that is turned by `angle`.
void FanOutSparks(Vec3 position, float angle, int count, const SparkFlight& flight);

// A bullet glancing off armour: a flash and a few short sparks, its other children. It faces right when it is
// shown at an angle of exactly 1, and left otherwise.
class BulletSparkBigScript final : public Script {
public:
    void ChildDisabled(Node& spark);

private:
    void OnEnable() override;
    Routine Flash(Node* flash);

    int enabledChildCount_ = 0;
};

// One spark of a ricochet. It stretches, and then darts away, and tells its parent's script
// (bulletSparkBigScript) when it is done.
class BulletSparkScript final : public Script {
private:
    void OnCreate() override { lifetime_ = Random::Range(0.05f, 0.15f); }
    void OnEnable() override { StartRoutine(Fly()); }
    Routine Fly();

    float lifetime_ = 0;
};

struct HaloSetup {
    float Lifetime = 0;
    Vec2 StartScale;
};

// A flash that shrinks to nothing.
class HaloBangScript final : public EffectScript<HaloSetup> {
private:
    void Begin(HaloSetup setup) override { StartRoutine(ActivateHaloFunc(setup)); }
    Routine ActivateHaloFunc(HaloSetup setup);
};

}  // namespace parapet
