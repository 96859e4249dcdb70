#pragma once

#include <functional>

#include "engine/scene/node.hpp"
#include "state/vocabulary.hpp"

namespace parapet::menu {

// Adds the two illustrated buttons, "West" and "East". A click hides `group` and calls `choose`.
void AddFrontButtons(Node& group, const std::function<void(Front)>& choose);

// A label that names the chosen front, and a picture of that front, each refreshed whenever it is shown.
void AddChosenFrontName(Node& parent, Vec2 position, const Front& chosen);
void AddChosenFrontPicture(Node& parent, Vec2 position, const Front& chosen);

}  // namespace parapet::menu
