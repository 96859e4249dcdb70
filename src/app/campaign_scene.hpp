#pragma once

namespace parapet {

class Node;

// The scene "CampainHexagons".
void BuildCampaignScene(Node& root);

}  // namespace parapet
