/*
 * Declares the functions that build the custom-battle window's node trees and register its
 * prefabs.
 */
#pragma once

#include "engine/scene/node.hpp"

namespace parapet {

void BuildSingleGameFrontSelection(Node& window, Node& singleGameWindow, Node& mainButtons);
void BuildSingleGameWindow(Node& window, Node& mainButtons);
void RegisterCustomBattlePrefabs();

}  // namespace parapet
