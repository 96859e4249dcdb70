#pragma once

namespace parapet {

class BlastAnimation;
class Node;
struct BlastClip;

// The templates of smoke, dust, sparks, fire and marks on the ground.
void RegisterBlastPrefabs();

// Adds an explosion's picture, in front of the smoke and the earth that are thrown at the same place.
BlastAnimation& AddBlastAnimation(Node& parent, const BlastClip& clip);

}  // namespace parapet
