/*
 * Draws particles without storing any: each frame works out from the elapsed time which numbers
 * are alive, and from the seed and the number where each one is and how it looks. Waking restarts
 * the clock and picks a new seed, so every showing differs while its frames agree with each other.
 */
#include "engine/graphics/particle_system.hpp"

#include <algorithm>

#include "engine/graphics/canvas.hpp"
#include "engine/scripts/time.hpp"

namespace parapet {
namespace {

// The share of its life over which a particle fades in.
constexpr float kFadeIn = 0.16f;

// Gives a particle the same lots in every frame, and leaves the game's own source of chance alone.
class Lots {
public:
    explicit Lots(std::uint32_t seed) : state_(seed * 0x9e3779b9u) {}

    // From 0 to 1.
    float Next() {
        state_ = state_ * 747796405u + 2891336453u;
        const std::uint32_t mixed = ((state_ >> ((state_ >> 28) + 4)) ^ state_) * 277803737u;
        // Keeps the upper 24 bits, which a float holds exactly, so the result stays below 1.
        return static_cast<float>(((mixed >> 22) ^ mixed) >> 8) / (1 << 24);
    }

    // Braces fix the order of the two draws, x before y; a call's parentheses would not.
    Vec2 Within(const Rect& box) { return box.Min + box.Size() * Vec2{Next(), Next()}; }

private:
    std::uint32_t state_;
};

}  // namespace

Rect ParticleSystem::LocalBounds() const {
    const Vec2 lowest = Travel(style_.Velocity.Min, style_.Life);
    const Vec2 highest = Travel(style_.Velocity.Max, style_.Life);
    // Half the diagonal covers the picture at any angle.
    const float radius = Length(style_.Picture.Size()) / 2 * std::max(style_.StartSize, style_.EndSize);
    return style_.Source.Grown(std::max(Length(lowest), Length(highest)) + radius);
}

void ParticleSystem::Wake() {
    static std::uint32_t showings = 0;
    Renderer::Wake();
    startTime_ = Time::Now();
    // Leaves the low 16 bits for the particle's number, so that successive showings do not share
    // seeds below 65536 particles.
    seed_ = ++showings << 16;
}

void ParticleSystem::Draw(Canvas& canvas) {
    const auto elapsed = static_cast<float>(Time::Now() - startTime_);
    // A loop spreads its births over one life, so that about `Count` particles are alive. With a
    // life of 2 and a count of 10 one is born every 0.2; at 3.1 the numbers 6 to 15 are drawn,
    // aged 1.9 down to 0.1.
    const float interval = (style_.Loops ? style_.Life : style_.EmitTime) / static_cast<float>(style_.Count);
    const int end = style_.Loops ? FloorToInt(elapsed / interval) + 1 : style_.Count;
    for (int number = std::max(end - style_.Count, 0); number < end; ++number) {
        const float age = elapsed - static_cast<float>(number) * interval;
        // A burst also visits numbers that are not born yet, whose age is negative.
        if (age >= 0 && age < style_.Life)
            DrawParticle(canvas, number, age);
    }
}

void ParticleSystem::DrawParticle(Canvas& canvas, int number, float age) const {
    // Each draw advances the lots, so adding, removing or reordering one changes all that follow.
    Lots lots(seed_ + static_cast<std::uint32_t>(number));
    const Vec2 birthplace = lots.Within(style_.Source);
    const Vec2 position = birthplace + Travel(lots.Within(style_.Velocity), age);
    const float startAngle = style_.Spin == 0 ? 0 : 360 * lots.Next();
    const float angle = startAngle + style_.Spin * (2 * lots.Next() - 1) * age;

    const float progress = age / style_.Life;
    // Grows fast at first and then settles: half way through its life a particle has made 0.75 of
    // the change.
    const float growth = progress * (2 - progress);
    const float size = Lerp(style_.StartSize, style_.EndSize, growth) * Lerp(0.7f, 1.f, lots.Next());
    Color color = Lerp(style_.StartColor, style_.EndColor, progress);
    color.A *= std::min(progress / kFadeIn, 1.f);
    canvas.Draw(style_.Picture, Affine::Of(position, angle, Vec2{size}), color);
}

Vec2 ParticleSystem::Travel(Vec2 velocity, float age) const {
    const float slowDown = style_.SlowDownTime;
    // The speed decays exponentially, so the distance approaches velocity times `slowDown`; drift
    // is not slowed.
    const float coasted = slowDown > 0 ? slowDown * (1 - std::exp(-age / slowDown)) : age;
    return velocity * coasted + style_.Drift * age;
}

}  // namespace parapet
