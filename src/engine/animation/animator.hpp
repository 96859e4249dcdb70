#pragma once

#include "engine/animation/clip.hpp"
#include "engine/scripts/time.hpp"

namespace parapet {

// Plays clips in game time. It only remembers when a clip began, so a pose costs nothing until it is asked for.
template <class Pose>
class Animator {
public:
    // Takes effect at once, `from` seconds into the clip, which must outlive the animator. Over the first
    // `fade` seconds the pose comes over from where the last clip was left.
    void Play(const Clip<Pose>& clip, float fade = 0, float from = 0) {
        left_ = clip_;
        leftAt_ = ClipTime();
        fade_ = fade;
        clip_ = &clip;
        began_ = anchor_ = Time::Now();
        timeAtAnchor_ = from;
    }

    // Null until the first Play.
    const Clip<Pose>* Playing() const { return clip_; }

    float Speed() const { return speed_; }
    void SetSpeed(float speed) {
        timeAtAnchor_ = ClipTime();
        anchor_ = Time::Now();
        speed_ = speed;
    }

    float ClipTime() const { return timeAtAnchor_ + static_cast<float>(Time::Now() - anchor_) * speed_; }

    Pose CurrentPose() const {
        if (!clip_)
            return {};
        const Pose pose = clip_->Sample(ClipTime());
        const auto played = static_cast<float>(Time::Now() - began_);
        return left_ && played < fade_ ? Lerp(left_->Sample(leftAt_), pose, played / fade_) : pose;
    }

private:
    const Clip<Pose>* clip_ = nullptr;
    const Clip<Pose>* left_ = nullptr;
    double began_ = 0;
    double anchor_ = 0;
    float timeAtAnchor_ = 0;
    float leftAt_ = 0;
    float fade_ = 0;
    float speed_ = 1;
};

}  // namespace parapet
