#pragma once

#include <cstdint>

#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite.hpp"

namespace parapet {

// How the particles of a system are born, move and fade. Speeds are per second, in the space of its node.
struct ParticleStyle {
    Sprite Picture;
    // So many are born, evenly over `EmitTime`. In a loop so many are alive at any time.
    int Count = 1;
    float EmitTime = 0;
    bool Loops = false;
    float Life = 1;

    // Each particle draws a place and a velocity from these boxes.
    Rect Source;
    Rect Velocity;
    // The time over which most of that velocity is lost; 0 keeps it.
    float SlowDownTime = 0;
    // A velocity that is never lost: wind and rising air.
    Vec2 Drift;
    // Degrees a second, at most and either way. Particles that do not spin stay upright.
    float Spin = 0;

    float StartSize = 1;
    float EndSize = 1;
    Color StartColor;
    Color EndColor = kWhite.WithAlpha(0);
};

// Plays its particles from the moment that it is shown. They are worked out from the time alone when they are
// drawn, so an unseen system costs nothing. The renderer's own colour multiplies theirs.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(const ParticleStyle& style) : style_(style) {}

    // Until the last particle of one round has gone.
    float Duration() const { return style_.EmitTime + style_.Life; }

    Rect LocalBounds() const override;

private:
    void Wake() override;
    void Draw(Canvas& canvas) override;
    void DrawParticle(Canvas& canvas, int number, float age) const;
    Vec2 Travel(Vec2 velocity, float age) const;

    ParticleStyle style_;
    double startTime_ = 0;
    std::uint32_t seed_ = 0;
};

}  // namespace parapet
