#pragma once

#include <string_view>
#include <vector>

#include "battle/infantry/figure/soldier_pose.hpp"

namespace parapet {

// How a man stands when gas takes him, which he keeps until he falls.
enum class GasPosture { Standing, Kneeling, Lying, InTrench };

// A living man's last two seconds. It ends in the pose in which the matching `GasFall` begins.
const SoldierClip& DieGasAnimation(GasPosture posture);
const SoldierClip& GasFall(GasPosture posture);

// The clips of the death figures. An unknown name throws.
const SoldierClip& DollClip(std::string_view name);
const std::vector<SoldierClip>& DollClips();

}  // namespace parapet
