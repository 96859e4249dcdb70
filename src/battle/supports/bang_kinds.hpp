#pragma once

#include <optional>

#include "battle/effects/debris.hpp"
#include "battle/effects/smoke.hpp"
#include "battle/effects/sparks.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// A streak of dust, so far to one side of its explosion.
struct PlacedStreak {
    float Aside = 0;
    DustStreak Streak;
};

// How the explosion of one kind of shell differs from the others.
struct BangKind {
    std::string_view Name;
    std::string_view GroundAnimation;
    std::string_view TankAnimation;
    float AnimationScale = 1;
    Vec2 BlastSize;
    float TransparencySpeedCoef = 0;
    CloudSetup Smoke;

    // On the ground.
    Between VelocityForDirt;
    bool ThrowsSecondFan = false;
    bool ThrowsClods = false;
    std::optional<float> ParticleSmokeHeight;
    // Given the sign of the shell's travel along x.
    std::vector<PlacedStreak> (*DrawStreaks)(float travelX) = nullptr;

    // On a tank.
    float TankFunnelScale = 0;
    int FewestSparks = 0;
    int MostSparks = 0;
    SparkFlight Sparks;

    // Gas has no explosion.
    static const BangKind& Of(SupportKind kind);
};

}  // namespace parapet
