#pragma once

#include <string>

#include "campaign/production/production_rules.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The names of the sprites that stand for things on the campaign's screens.

// The small white sign of a crew kind, as on the map's counters.
std::string CrewGlyph(CrewKind kind);
// A crew of the side's country on the open campaign's front.
std::string CrewPortrait(Side side, CrewKind kind);
std::string InventoryIcon(Inventory item);

}  // namespace parapet
