#pragma once

namespace parapet {

class Node;

// The scene "MainMenu".
void BuildMenuScene(Node& root);

}  // namespace parapet
