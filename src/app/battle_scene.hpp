/*
 * Registers the battle's prefabs and builds its scene under a root.
 */
#pragma once

namespace parapet {

class Node;

void RegisterBattlePrefabs();
void BuildBattleScene(Node& root);

}  // namespace parapet
