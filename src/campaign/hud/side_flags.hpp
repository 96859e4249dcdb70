#pragma once

#include "state/vocabulary.hpp"

// A side's own flag, with that of the ally who shares its front peeping out behind.
namespace parapet {

class Node;

// Makes `node` the bare cloth, about `size` wide.
Node& FlagCloth(Node& node, float size);
void PaintFlagCloth(Node& cloth, Front front, Side side);

// Both at once, for a side of the open campaign.
void CampaignFlag(Node& node, float size, Side side);

}  // namespace parapet
