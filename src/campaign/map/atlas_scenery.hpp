#pragma once

#include "campaign/map/region_data.hpp"
#include "engine/scene/node.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The sea is not drawn: it is the camera's background.
inline constexpr Color kSeaColor = Color::Hex(0xa9bfc4);

// Builds the atlas page around a front's regions. The first child's sprite spans the sheet.
void BuildOtherCountries(Node& root, Front front);

// Draws the line where the two sides meet.
void BuildFrontLine(Node& root, Front front, const RegionMap& regions);

}  // namespace parapet
