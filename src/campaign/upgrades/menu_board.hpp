#pragma once

#include <string>

#include "engine/graphics/label.hpp"
#include "engine/scene/node.hpp"

// The pieces from which both upgrade menus are built.
namespace parapet {

// The distance between the centres of two hexagons in a row, and between two rows.
inline constexpr Vec2 kHexagonPitch{3.8625f, 3.35625f};

// The opaque, ruled sheet on which the hexagons lie.
Renderer& AddMenuSheet(Node& node, Vec2 size);

struct HexagonLook {
    std::string Icon;
    std::string SmallIcon;  // Above the other, if there is one.
    bool Major = false;     // Has a heavy rim.
};

// Adds a hexagon's sprite and collider to `hexagons`, and its empty place to `sockets`. Returns the hexagon's
// node.
Node& AddHexagon(Node& hexagons, Node& sockets, std::string name, Vec2 position, const HexagonLook& look);

// A dark plate with an icon and a text, whose left end is at the node.
Label& AddMenuPlate(Node& node, float width, std::string_view icon, const TextStyle& style);

}  // namespace parapet
