#pragma once

#include <cstddef>

namespace parapet {

// What an infantryman is doing. Each posture has three states in a row: taking it, shooting and leaving it.
// The first posture is a family's own: machine gunners take it lying down.
enum class HumanState {
    Walking,
    Stopping,
    Raising,
    Shooting,
    Lowering,
    KneelingDown,
    ShootingOnKnee,
    RisingFromKnee,
    LyingDown,
    ShootingProne,
    GettingUp,
    JumpingIntoTrench,
    ShootingFromTrench,
    WaitingInTrench,
    ClimbingOut,
    Throwing,
    ThrowingFromTrench,
    ApproachingTrench,
};

inline constexpr std::size_t kHumanStateCount = 18;

// The state that follows within a posture; waiting follows shooting in a trench.
constexpr HumanState Next(HumanState state) {
    return static_cast<HumanState>(static_cast<int>(state) + 1);
}

constexpr bool IsDownInTrench(HumanState state) {
    return state == HumanState::ShootingFromTrench || state == HumanState::WaitingInTrench ||
           state == HumanState::ThrowingFromTrench;
}

}  // namespace parapet
