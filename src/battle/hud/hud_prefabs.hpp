#pragma once

#include "engine/geometry.hpp"

namespace parapet {

class Node;

// The place in the pause menu that an attrition battle leaves free, and the size of the buttons in that column.
inline constexpr Vec2 kPauseMenuSpareSlot{7.2f, -1.4f};
inline constexpr Vec2 kPauseMenuButtonSize{6.2f, 1.5f};

void RegisterHudPrefabs();

// Adds the drag panel, the control bar, the draw timer, the pause and speed buttons and the pause menu.
void BuildBattleHud(Node& hud);

}  // namespace parapet
