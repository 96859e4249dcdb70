/*
 * Explosions are described as stacks of sprite layers, each with keyed poses for place, scale and
 * opacity, and played back by a renderer. A few recipes build the layers, and Sized adapts a
 * recipe in size and speed to a weapon. Load keeps the finished clips in one table, and a
 * BlastAnimation holds only a pointer into it and a start time. Drawing samples each layer at the
 * time passed since then, so nothing has to be advanced from frame to frame.
 */
#include "battle/effects/blast_animation.hpp"

#include <algorithm>
#include <map>

#include "engine/assets.hpp"
#include "engine/graphics/canvas.hpp"
#include "engine/scripts/time.hpp"

namespace parapet {
namespace {

using Layer = BlastClip::Layer;

// Large enough for the greatest explosion.
constexpr Rect kReach{{-5, -3}, {5, 7}};

// A picture that bursts out to one pose, and then fades while it drifts on to another.
Layer Burst(std::string_view sprite, BlastPose from, float peakTime, BlastPose peak, float endTime,
            BlastPose end) {
    // Whatever opacity the caller's end pose has is overridden, so recipes leave it out. The key
    // times must rise: 0, then peakTime, then endTime.
    end.Alpha = 0;
    return {Sprite::Load(sprite), {.Keys = {{0, from}, {peakTime, peak, Ease::Out}, {endTime, end, Ease::In}}}};
}

Layer Flash(Vec2 offset) {
    return Burst("effects/starburst", {offset, {0.5f, 0.5f}}, 0.04f, {offset, {1.2f, 1.1f}}, 0.11f,
                 {offset, {0.8f, 0.7f}});
}

Layer Glow(Vec2 offset, Vec2 scale, float endTime) {
    return Burst("effects/glow", {offset, scale * 0.7f}, 0.05f, {offset, scale, 0.85f}, endTime,
                 {offset, scale * 0.6f});
}

// Peaks after a third of its time and climbs from a third of its height: Fireball(0.65f, 0.36f) is
// largest at 0.12 s.
Layer Fireball(float height, float endTime) {
    return Burst("effects/fireball", {{0, height / 3}, {0.2f, 0.2f}}, endTime / 3,
                 {{0, height}, {0.66f, 0.62f}}, endTime, {{0, height + 0.5f}, {0.74f, 0.8f}});
}

// The clip is taken by value, so its keys can be changed in place. Offsets grow along with scales,
// which keeps the layers' arrangement. A slowness above 1 stretches time: at 1.3 a key at 1.5 s
// moves to 1.95 s.
BlastClip Sized(BlastClip clip, float size, float slowness) {
    for (Layer& layer : clip.Layers) {
        for (Key<BlastPose>& key : layer.Motion.Keys) {
            key.Time *= slowness;
            key.Value.Offset *= size;
            key.Value.Scale *= size;
        }
    }
    return clip;
}

BlastClip InEarth(std::string_view fountain) {
    return {{
        Glow({}, {4.2f, 1.5f}, 0.35f),
        Burst(fountain, {{}, {0.3f, 0.1f}}, 0.34f, {{}, {0.92f, 1}}, 1.15f, {{}, {1.2f, 0.82f}}),
        Burst("effects/dust_ring", {{}, {0.2f, 0.4f}}, 0.45f, {{0, 0.1f}, {1.05f, 1}, 0.9f}, 1.5f,
              {{0, 0.3f}, {1.4f, 1.4f}}),
        Fireball(0.65f, 0.36f),
        Glow({0, 0.5f}, {2.4f, 2.4f}, 0.28f),
        Flash({0, 0.45f}),
    }};
}

BlastClip OnSteel() {
    return {{
        Burst("effects/blast_smoke", {{}, {0.4f, 0.3f}}, 0.3f, {{}, {1.2f, 1}}, 1, {{0, 0.5f}, {1.6f, 1.3f}}),
        Fireball(0.35f, 0.42f),
        Glow({}, {3, 3}, 0.3f),
        Flash({}),
    }};
}

BlastClip AtMuzzle() {
    return {{
        Glow({0.4f, 0}, {2, 1.6f}, 0.16f),
        Burst("effects/muzzle_blast", {{}, {0.5f, 0.6f}}, 0.04f, {{}, {1, 1}}, 0.16f,
              {{0.3f, 0}, {1.1f, 0.7f}}),
    }};
}

}  // namespace

BlastPose Lerp(const BlastPose& from, const BlastPose& to, float fraction) {
    return {Lerp(from.Offset, to.Offset, fraction), Lerp(from.Scale, to.Scale, fraction),
            Lerp(from.Alpha, to.Alpha, fraction)};
}

// The table is built on the first call, which loads the sprites of every clip in it. It is never
// changed afterwards, so the references given out stay valid. An unknown name throws.
const BlastClip& BlastClip::Load(std::string_view name) {
    static const std::map<std::string_view, BlastClip> clips{
        {"Animations/MortarBang", Sized(InEarth("effects/earth_fountain_a"), 0.85f, 1)},
        {"Animations/MortarHitTankBang", Sized(OnSteel(), 0.85f, 1)},
        {"Animations/ArtilleryBang", Sized(InEarth("effects/earth_fountain_b"), 1.3f, 1.3f)},
        {"Animations/ArtilleryHitTankBang", Sized(OnSteel(), 1.35f, 1.3f)},
        {"Animations/MineBang", Sized(InEarth("effects/earth_fountain_b"), 0.58f, 0.8f)},
        {"Animations/GrenadeBang", Sized(InEarth("effects/earth_fountain_a"), 0.5f, 0.62f)},
        {"Animations/TankProjectileGroundBang", Sized(InEarth("effects/earth_fountain_a"), 0.6f, 0.8f)},
        {"Animations/TankProjectileTankHit", Sized(OnSteel(), 0.7f, 0.8f)},
        {"Animations/TankDestroyed", Sized(OnSteel(), 1.9f, 1.8f)},
        {"Animations/TankBang", AtMuzzle()},
    };
    const auto found = clips.find(name);
    if (found == clips.end())
        throw MissingAsset(name);
    return found->second;
}

// The layer that lasts longest decides; a clip without layers gives 0.
float BlastClip::Length() const {
    float length = 0;
    for (const Layer& layer : Layers)
        length = std::max(length, layer.Motion.Length());
    return length;
}

// Only the address is kept, so the clip must outlive its use here, as those from Load do.
void BlastAnimation::Play(const BlastClip& clip) {
    clip_ = &clip;
    startTime_ = Time::Now();
}

Rect BlastAnimation::LocalBounds() const {
    return kReach;
}

// Starts the current clip over, so that an object that is shown again doesn't resume with an old
// start time.
void BlastAnimation::Wake() {
    Renderer::Wake();
    Play(*clip_);
}

void BlastAnimation::Draw(Canvas& canvas) {
    // Subtracted as doubles and narrowed afterwards, so that a long running time doesn't cost
    // precision.
    const auto time = static_cast<float>(Time::Now() - startTime_);
    for (const Layer& layer : clip_->Layers) {
        const BlastPose pose = layer.Motion.Sample(time);
        if (pose.Alpha > 0)
            canvas.Draw(layer.Picture, Affine::Of(pose.Offset, 0, pose.Scale), kWhite.WithAlpha(pose.Alpha));
    }
}

}  // namespace parapet
