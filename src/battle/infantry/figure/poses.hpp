#pragma once

#include "battle/infantry/figure/soldier_pose.hpp"

// The named stances and holds that the clips are keyed from. Any stance goes with any hold.
namespace parapet::poses {

constexpr Hand FreeHand(float x, float y) {
    return {{x, y}, 1};
}

constexpr Stance InTrench(Stance stance, float sunk = 1) {
    stance.Sunk = sunk;
    stance.Shadow = 0;
    return stance;
}

constexpr Stance Leaning(Stance stance, float degrees) {
    stance.Lean += degrees;
    return stance;
}

constexpr Stance Moved(Stance stance, Vec2 by) {
    stance.Hip = stance.Hip + by;
    stance.Near.Ankle = stance.Near.Ankle + by;
    stance.Far.Ankle = stance.Far.Ankle + by;
    return stance;
}

constexpr Stance OnOtherLeg(Stance stance) {
    const Foot near = stance.Near;
    stance.Near = stance.Far;
    stance.Far = near;
    return stance;
}

constexpr Hold Looking(Hold hold, float degreesDown) {
    hold.Look = degreesDown;
    return hold;
}

// Stances: the hip, the lean, then the near and the far foot.
inline constexpr Stance kStand{{0, 32.6f}, 3, {{-6, 4}}, {{6, 4}}};
inline constexpr Stance kBraced{{-1, 31.4f}, 9, {{-10, 4}}, {{8, 4}}};
inline constexpr Stance kCrouch{{-4, 22}, 28, {{-10, 4.6f}, -15}, {{8, 4}}};
inline constexpr Stance kKneel{{-4, 18.4f}, 9, {{-15, 7}, -75}, {{10, 4}}};
inline constexpr Stance kOnAllFours{{-9, 16}, 64, {{-24, 7}, -85}, {{-17, 7}, -80}};
inline constexpr Stance kProne{{-10, 5.4f}, 71, {{-39, 7}, -110}, {{-36.5f, 7}, -95}};
inline constexpr Stance kAtParapet = InTrench({{-3, 31.5f}, 16, {{-8, 4}}, {{3, 4}}});
inline constexpr Stance kBelowParapet = InTrench({{-6, 27.5f}, 13, {{-8, 4}}, {{3, 4}}});

// Holds of a long weapon: its trigger, its aim, the look, then the hands if they are not on it.
inline constexpr Hold kPort{{4.5f, -11}, 27, 2};
inline constexpr Hold kAtHip{{3, -12}, 5, 2};
inline constexpr Hold kReady{{6.5f, -7}, 15, 2};
inline constexpr Hold kAim{{9.5f, 1.6f}, 0, 11};
inline constexpr Hold kAimOnBipod{{9.5f, -2}, 0, 8};
inline constexpr Hold kUpright{{7, -12}, 64, 4};
inline constexpr Hold kOverhead{{7, -1}, 32, -6};
inline constexpr Hold kOneHandDown{{5, -7}, 8, 14, FreeHand(8, -19)};
inline constexpr Hold kOneHandOnParapet{{4, -6}, 38, -10, FreeHand(19, 2)};

// Holds of a pistol.
inline constexpr Hold kPistolLow{{8, -17}, -32, 0, {}, FreeHand(-4, -20)};
inline constexpr Hold kPistolRaised{{12, 0}, 66, 0, {}, FreeHand(-6, -17)};
inline constexpr Hold kPistolAim{{22.2f, 2}, 0, 4, {}, FreeHand(-7, -15)};

// Empty hands. The near one stays on the trigger, where an officer keeps his pistol.
inline constexpr Hold kAtThroat{{6.5f, 3.5f}, 80, -18, {}, FreeHand(8, 2)};
inline constexpr Hold kRetching{{8, 0}, 60, 42, {}, FreeHand(5, -13)};
inline constexpr Hold kClawing{{6.5f, 3.5f}, 80, -34, {}, FreeHand(17, 13)};

}  // namespace parapet::poses
