/*
 * Turns changes in a component's own switch and its node's activity into alternating calls of Wake
 * and Sleep.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/node.hpp"

namespace parapet {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (node_)
        Node::Refresh(*this);
}

bool Component::Live() const {
    return enabled_ && node_->ActiveInHierarchy();
}

void Component::Reconcile() {
    if (awake_ == Live())
        return;
    // Changed before the call, so a Reconcile from within Wake or Sleep compares against the new
    // state.
    awake_ = !awake_;
    if (awake_)
        Wake();
    else
        Sleep();
}

}  // namespace parapet
