#pragma once

#include <array>

#include "engine/scene/node.hpp"

namespace parapet {

// Lays `parts` ground parts below `field`, from the left edge of a view `halfView` wide to either side, and the
// bumps, hills, wood and trees below `background`. Gives the ground's bottom left and top right corners.
std::array<Vec3, 2> LoadAndSetFieldPrefabs(Node& field, Node& background, int parts, float halfView);

// Covers the sky as far as the ground's top right corner.
void LoadAndSetSkyPrefabs(Node& sky, Vec2 groundEnd, float halfView);

// Adds the empty parents of the above to the battle's root.
void BuildBattlefield(Node& root);

void RegisterFieldPrefabs();

}  // namespace parapet
