#pragma once

#include "engine/scene/node.hpp"

namespace parapet {

// The way into a campaign: the front, then New or Load, then the side and the difficulty of a new one.
void BuildCampaignWindow(Node& window, Node& mainButtons);
void RegisterCampaignWindowPrefabs();

}  // namespace parapet
