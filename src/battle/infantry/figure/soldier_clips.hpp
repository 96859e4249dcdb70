#pragma once

#include <array>

#include "battle/infantry/figure/soldier_pose.hpp"
#include "battle/infantry/human_state.hpp"

namespace parapet {

// The clips of one way of carrying a weapon. A clip's length is the length of its state, and the marks of a
// shooting clip are its shots.
class ClipFamily {
public:
    SoldierClip& operator[](HumanState state) { return clips_[static_cast<std::size_t>(state)]; }
    const SoldierClip& operator[](HumanState state) const { return clips_[static_cast<std::size_t>(state)]; }

    // Not every family kneels, lies down or throws.
    bool Has(HumanState state) const { return !(*this)[state].Keys.empty(); }

private:
    std::array<SoldierClip, kHumanStateCount> clips_;
};

const ClipFamily& RiflemansAnimations();
const ClipFamily& MachinegunnersAnimations();
const ClipFamily& OfficersAnimations();

// Seconds before the end of a throw at which the grenade is in the hand, and at which it leaves it.
inline constexpr float kGrenadeDrawnMark = 1.911111f;
inline constexpr float kGrenadeThrownMark = 1.03333f;

// How far a man has come, in world units, while he jumps into a trench or climbs out of it.
const Clip<Vec2>& JumpMarker();
const Clip<Vec2>& ClimbMarker();

}  // namespace parapet
