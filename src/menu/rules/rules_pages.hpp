#pragma once

#include "engine/scene/node.hpp"

// The pages of the rules window, each laid out on a sheet of 27 by 17.
namespace parapet {

void BuildCampaignRulesPage(Node& page);
void BuildBattleRulesPage(Node& page);
void BuildLabelsPage(Node& page);

}  // namespace parapet
