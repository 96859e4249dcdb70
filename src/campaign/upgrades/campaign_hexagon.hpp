#pragma once

namespace parapet {

class Node;

// The hexagons of the campaign's upgrade menu, each named after its row of the catalogue.
void BuildCampaignHexagons(Node& root);

}  // namespace parapet
