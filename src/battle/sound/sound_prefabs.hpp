#pragma once

namespace parapet {

class Node;

void RegisterSoundPrefabs();

// Adds the audio controller and the footsteps. They must come before anything that makes a sound.
void BuildBattleSound(Node& root);

}  // namespace parapet
