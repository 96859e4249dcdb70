#pragma once

#include "engine/animation/clip.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite.hpp"

namespace parapet {

// One picture of an explosion at one moment.
struct BlastPose {
    Vec2 Offset;
    Vec2 Scale{1, 1};
    float Alpha = 1;
};

BlastPose Lerp(const BlastPose& from, const BlastPose& to, float fraction);

// An explosion as pictures that swell and fade over one another, the first at the back.
struct BlastClip {
    struct Layer {
        Sprite Picture;
        Clip<BlastPose> Motion;
    };

    std::vector<Layer> Layers;

    // By a name such as "Animations/MortarBang".
    static const BlastClip& Load(std::string_view name);

    float Length() const;
};

// Shows a blast clip, from its start whenever it is played or shown.
class BlastAnimation final : public Renderer {
public:
    explicit BlastAnimation(const BlastClip& clip) : clip_(&clip) {}

    void Play(const BlastClip& clip);
    float Length() const { return clip_->Length(); }

    Rect LocalBounds() const override;

private:
    void Wake() override;
    void Draw(Canvas& canvas) override;

    const BlastClip* clip_;
    double startTime_ = 0;
};

}  // namespace parapet
