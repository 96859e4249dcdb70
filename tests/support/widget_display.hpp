#pragma once

namespace parapet {

class Node;

// A scene with one of each widget.
void BuildWidgetDisplay(Node& root);

}  // namespace parapet
