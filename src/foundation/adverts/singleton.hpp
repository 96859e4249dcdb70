#pragma once

#include "engine/scene/node.hpp"

namespace parapet {

// Makes `node` the one object that `holder` names, unless another already is: then `node` is destroyed.
inline bool BecomeSingleton(Ref<Node>& holder, Node& node) {
    if (holder) {
        node.Destroy();
        return false;
    }
    holder = node;
    return true;
}

}  // namespace parapet
