/*
 * Passes the frame's time to the objects that have switched themselves on, in the order in which
 * they joined.
 */
#include "engine/scene/animated.hpp"

namespace parapet {
namespace {

CallList<Animated> animating;

}  // namespace

void Animated::AnimateAll(float seconds) {
    animating.Walk([seconds](Animated& member) { member.Animate(seconds); });
}

void Animated::SetAnimating(bool on) {
    if (on)
        animating.Join(*this, place_);
    else
        animating.Leave(place_);
}

}  // namespace parapet
