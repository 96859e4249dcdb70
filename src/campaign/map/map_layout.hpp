#pragma once

#include <array>
#include <vector>

#include "engine/geometry.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The hexagons are pointy-top; these are the distances between columns and between rows.
inline constexpr float kHexagonWidth = 3.8625f;
inline constexpr float kHexagonRowHeight = 3.35625f;

// From a hexagon to its six neighbours, clockwise from the upper right.
inline const std::array<Vec2, 6> PosRelativeMe{{
    {kHexagonWidth / 2, kHexagonRowHeight},
    {kHexagonWidth, 0},
    {kHexagonWidth / 2, -kHexagonRowHeight},
    {-kHexagonWidth / 2, -kHexagonRowHeight},
    {-kHexagonWidth, 0},
    {-kHexagonWidth / 2, kHexagonRowHeight},
}};

// Where a region lies, who holds it when the war begins, and whom it touches.
struct RegionPlace {
    Vec2 Position;
    RegionTag FirstOwner = RegionTag::None;
    std::vector<int> Neighbours;  // In the order of `PosRelativeMe`.
};

// The places of a front's regions by index, read from assets/maps/ on first use.
const std::vector<RegionPlace>& MapLayout(Front front);

}  // namespace parapet
