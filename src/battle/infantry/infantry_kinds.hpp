#pragma once

#include "battle/infantry/figure/soldier_clips.hpp"
#include "battle/units/unit_sounds.hpp"

namespace parapet {

// What sets one kind of infantry apart, besides its statistics and its looks.
struct InfantryKind {
    int MenInCrew;
    const ClipFamily& (*Animations)();
    const UnitSounds::Clips* Shots;

    // The range of the roll that picks his posture in the open: see `PostureFor`.
    int MinShootState;
    int MaxShootState;

    // How far past a trench's centre he comes to rest.
    float DepthIntoTrench;
};

inline constexpr ByInfantry<InfantryKind> kInfantry{{
    /* RiflemanScript   */ {4, RiflemansAnimations, &UnitSounds::RiflemanShoots, 0, 100, 0.2f},
    /* AssaultScript    */ {3, RiflemansAnimations, &UnitSounds::RiflemanShoots, 0, 49, 0.2f},
    /* MachinegunScript */ {2, MachinegunnersAnimations, &UnitSounds::MachinegunShoots, 0, 49, 0.2f},
    /* SniperScript     */ {2, RiflemansAnimations, &UnitSounds::RiflemanShoots, 80, 80, 0.2f},
    /* OfficerScript    */ {1, OfficersAnimations, &UnitSounds::OfficerShoots, 0, 49, 0.6f},
}};

constexpr HumanState PostureFor(int attackRoll) {
    if (attackRoll < 50)
        return HumanState::Raising;
    return attackRoll < 80 ? HumanState::KneelingDown : HumanState::LyingDown;
}

}  // namespace parapet
