#pragma once

#include "engine/scene/call_list.hpp"

namespace parapet {

// A second base for engine components that move on by themselves each frame, such as animators and particles.
// They are called after the scripts' frame callbacks. Switch it on in Wake and off in Sleep, or whenever idle.
class Animated {
public:
    // `seconds` is the frame's game time.
    static void AnimateAll(float seconds);

protected:
    Animated() = default;
    Animated(const Animated&) = delete;
    Animated& operator=(const Animated&) = delete;
    ~Animated() { SetAnimating(false); }

    void SetAnimating(bool animating);
    virtual void Animate(float seconds) = 0;

private:
    int place_ = kNotListed;
};

}  // namespace parapet
