#pragma once

namespace parapet {

class Node;
class UpgradeShop;

// The start hexagon, the twelve lines, and the statistic buttons at the lines' ends.
void BuildBattleUpgrades(Node& root, UpgradeShop& shop);

}  // namespace parapet
