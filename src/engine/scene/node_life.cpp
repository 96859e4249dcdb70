// How nodes are shown, hidden and destroyed.

#include "engine/scene/node.hpp"
#include "engine/scripts/guard.hpp"
#include "engine/scripts/routine_scheduler.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {
namespace {

std::vector<Ref<Node>> doomedNodes;

}  // namespace

Node& Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
    return *this;
}

void Node::Refresh(Component& component) {
    if (Script* script = component.AsScript())
        script->CatchUp();
    else
        component.Reconcile();
}

// The whole branch takes its new state before any script hears of it, so that the first script to be created
// already finds the cameras and colliders of its later siblings at work.
void Node::RefreshActive() {
    std::vector<Script*> scripts;
    SpreadActive(scripts);
    for (Script* script : scripts)
        script->CatchUp();
}

void Node::SpreadActive(std::vector<Script*>& scripts) {
    const bool active = activeSelf_ && !building_ && (!parent_ || parent_->active_);
    if (active == active_)
        return;
    active_ = active;
    for (const auto& component : components_) {
        Script* script = component->AsScript();
        if (!script) {
            component->Reconcile();
            continue;
        }
        scripts.push_back(script);
        script->QueueStart();  // Ahead of whatever these scripts make while they are created.
        if (!active)
            script->StopAllRoutines();
    }
    for (Node* child : Children())
        child->SpreadActive(scripts);
}

void Node::TellScripts(void (*call)(Script&, void*), void* argument) {
    // By index, since a script may attach another.
    for (std::size_t index = 0; index < components_.size(); ++index) {  // NOLINT(modernize-loop-convert)
        Script* script = components_[index]->AsScript();
        if (script && script->Created())
            Guarded(*script, [&] { call(*script, argument); });
    }
}

void Node::Destroy() {
    if (doomed_)
        return;
    doomed_ = true;
    doomedNodes.emplace_back(this);
}

void Node::FreeDoomed() {
    // A destruction step may doom more nodes.
    while (!doomedNodes.empty()) {
        const std::vector<Ref<Node>> batch = std::move(doomedNodes);
        doomedNodes.clear();
        for (const Ref<Node>& node : batch) {
            if (node)
                node->Teardown();
        }
        RoutineScheduler::Sweep();
        for (const Ref<Node>& node : batch) {
            if (node) {
                node->Unlink();
                delete node.Get();
            }
        }
    }
}

void Node::Teardown() {
    building_ = true;  // Nothing can show it again.
    RefreshActive();
    ForEach([](Node& node) { node.TellScripts([](Script& script, void*) { script.Finish(); }); });
}

}  // namespace parapet
