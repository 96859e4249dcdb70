#pragma once

#include "engine/scene/ref.hpp"

namespace parapet {

class Node;
class Script;

// One ability of a node: a script, a picture, a collider, a camera. It lives as long as its node.
class Component : public Tracked {
public:
    // The node that carries this. Not yet known in a constructor.
    Node& Self() const { return *node_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Enabled, on a node that is shown.
    bool Live() const;

protected:
    // For the engine's own components; a script has OnEnable and OnDisable instead.
    virtual void Wake() {}
    virtual void Sleep() {}

    // Only components that say they hear of moves are told of them, so that a move touches no others.
    virtual bool HearsMoves() const { return false; }
    virtual void NodeMoved() {}
    virtual void LayerChanged() {}

private:
    friend class Node;

    virtual Script* AsScript() { return nullptr; }

    // Calls Wake or Sleep if the state has changed.
    void Reconcile();

    Node* node_ = nullptr;
    Component* nextMover_ = nullptr;  // The next of its node's components that hear of moves.
    bool enabled_ = true;
    bool awake_ = false;
};

}  // namespace parapet
