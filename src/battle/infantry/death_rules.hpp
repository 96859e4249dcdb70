#pragma once

#include <string_view>

#include "battle/infantry/figure/death_clips.hpp"
#include "battle/infantry/figure/soldier_figure.hpp"
#include "battle/infantry/human_state.hpp"

namespace parapet {

// The clip in which a man falls to a bullet or a grenade. It begins in about the pose that he was in, which
// during a change of posture depends on `timeLeft` of it.
std::string_view FallFor(HumanState state, CrewKind kind, float timeLeft);

GasPosture GasPostureOf(HumanState state, CrewKind kind);

// What a blast does to a man, by a pattern from 1 to 15. From 9 on it takes his feet.
Wounds WoundsOfBlast(int pattern);

}  // namespace parapet
