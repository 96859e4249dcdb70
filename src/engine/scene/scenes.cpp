/*
 * Switches scenes when the frame loop asks for it. Load only notes a name; LoadRequested later
 * destroys the old root with all below it and runs the builder on a fresh one. Objects under the
 * kept root hang from a separate tree, so a switch leaves them alone.
 */
#include "engine/scene/scenes.hpp"

#include <map>
#include <optional>
#include <utility>

namespace parapet {
namespace {

std::map<std::string, Scenes::Builder> builders;
std::optional<std::string> requested;
std::string current;
int visit = 0;
Ref<Node> root;
Ref<Node> keptRoot;

void Unload(const Ref<Node>& node) {
    if (node)
        node->Destroy();
    Scenes::FreeDestroyed();
}

}  // namespace

void Scenes::Register(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

void Scenes::Load(std::string name) {
    if (!builders.contains(name))
        throw std::logic_error("there is no scene " + name);
    requested = std::move(name);
}

const std::string& Scenes::Current() {
    return current;
}

int Scenes::Visit() {
    return visit;
}

Node& Scenes::NewRoot(std::string name) {
    return (new Node(std::move(name), nullptr))->SetActive(true);
}

Node& Scenes::Root() {
    // The handle is empty at first and again after an unload, so the next call makes a new root.
    if (!root)
        root = NewRoot(current);
    return *root;
}

Node& Scenes::KeptRoot() {
    if (!keptRoot)
        keptRoot = NewRoot("Kept");
    return *keptRoot;
}

void Scenes::KeepAcrossLoads(Node& node) {
    node.SetParent(KeptRoot());
}

void Scenes::FreeDestroyed() {
    Node::FreeDoomed();
}

void Scenes::LoadRequested() {
    if (!requested)
        return;
    // The request is cleared before any script runs, so a Load called during the switch stays
    // pending for the next call.
    std::string name = *std::exchange(requested, std::nullopt);
    Unload(root);
    // Must precede the first Root() below, which names the new root after it.
    current = std::move(name);
    ++visit;
    // Holds back the builder's scripts until the whole scene stands.
    Root().SetActive(false);
    builders.at(current)(Root());
    Root().SetActive(true);
}

void Scenes::UnloadAll() {
    Unload(root);
    Unload(keptRoot);
    requested.reset();
    current.clear();
}

}  // namespace parapet
