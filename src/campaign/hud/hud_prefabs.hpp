#pragma once

#include "engine/scene/node.hpp"

namespace parapet {

// The map's HUD with all its panels and windows. The campaign must be open.
void BuildCampaignHud(Node& root);

// Everything that the map makes by path.
void RegisterCampaignPrefabs();

}  // namespace parapet
