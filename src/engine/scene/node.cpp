/*
 * Keeps the tree of nodes: who owns whom, lookup by path and moves between parents. A node deletes
 * its children and components with itself. Children sit in an array in order, and each one stores
 * its own index there; Link and Unlink keep array, count and indices in step, and SetParent uses
 * both to move a node without changing where it appears.
 */
#include "engine/scene/node.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scripts/guard.hpp"

namespace parapet {

Node::Node(std::string name, Node* parent) : name_(std::move(name)) {
    if (parent) {
        // The layer is copied once; a later SetLayer on the parent does not reach its children.
        layer_ = parent->layer_;
        Link(*parent);
    }
}

Node::~Node() {
    // The node's own components go first, while its children are still there.
    components_.clear();
    for (Node* child : Children())
        delete child;
}

Node& Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range(fmt::format("there is no layer {}", layer));
    layer_ = layer;
    // A component that is asleep is not told, so it has to read the layer when it wakes.
    for (const auto& component : components_) {
        if (component->awake_)
            component->LayerChanged();
    }
    return *this;
}

Node& Node::Add(std::string name, Vec2 position, float z) {
    Node& child = *new Node(std::move(name), this);
    child.position_ = {position, z};
    // The child has no components yet, so copying the flag is enough and nothing needs waking.
    child.active_ = active_;
    return child;
}

Node& Node::Parent() const {
    if (!parent_)
        throw std::logic_error(fmt::format("{} has no parent", name_));
    return *parent_;
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *children_[index];
}

Node& Node::Find(std::string_view path) const {
    Node* found = TryFind(path);
    if (!found)
        throw std::logic_error(fmt::format("{} has no \"{}\"", Path(), path));
    return *found;
}

Node* Node::TryFind(std::string_view path) const {
    // Takes one name at a time: "Hull/Turret" looks for a child "Hull", which then looks for
    // "Turret". Without a slash the whole path is the name. Among children of the same name only
    // the first is searched.
    const std::size_t slash = path.find('/');
    const std::span<Node* const> children = Children();
    const auto child = std::ranges::find(children, path.substr(0, slash), &Node::name_);
    if (child == children.end())
        return nullptr;
    return slash == path.npos ? *child : (*child)->TryFind(path.substr(slash + 1));
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool Node::IsWithin(const Node& ancestor) const {
    // Starts at the node itself, so a node is within itself and SetParent also refuses to make it
    // its own parent.
    for (const Node* above = this; above; above = above->parent_) {
        if (above == &ancestor)
            return true;
    }
    return false;
}

void Node::SetParent(Node& parent) {
    if (parent.IsWithin(*this))
        throw std::logic_error(fmt::format("{} cannot become its own descendant", Path()));
    // Read before unlinking, because these depend on the old parent.
    const Vec3 position = Position();
    const float angle = Angle();
    const Vec2 scale = WorldScale();
    Unlink();
    Link(parent);
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5. A parent flattened to 0 on
    // either axis cannot be divided by, and the local scale is then kept.
    if (const Vec2 outer = parent.WorldScale(); outer.x != 0 && outer.y != 0)
        SetLocalScale(scale / outer);
    SetAngle(angle).SetPosition(position);
    RefreshActive();
}

void Node::Link(Node& parent) {
    parent_ = &parent;
    siblingIndex_ = parent.childCount_;
    if (parent.childCount_ == parent.childRoom_) {
        // Doubling needs a room that starts above zero.
        const int room = 2 * parent.childRoom_;
        auto children = std::make_unique<Node*[]>(room);
        // The old array may be the one that manyChildren_ owns, and the assignment below frees it,
        // so the copy comes first.
        std::copy_n(parent.children_, parent.childCount_, children.get());
        parent.manyChildren_ = std::move(children);
        parent.children_ = parent.manyChildren_.get();
        parent.childRoom_ = room;
    }
    parent.children_[parent.childCount_++] = this;
}

void Node::Unlink() {
    if (!parent_)
        return;
    const std::span<Node*> siblings{parent_->children_, static_cast<std::size_t>(parent_->childCount_)};
    // Closing the gap keeps the order: taking B out of A, B, C, D leaves A, C, D, and C and D get
    // the indices 1 and 2. The slot past the new count is stale and must not be read.
    std::shift_left(siblings.begin() + siblingIndex_, siblings.end(), 1);
    --parent_->childCount_;
    for (int index = siblingIndex_; index < parent_->childCount_; ++index)
        siblings[index]->siblingIndex_ = index;
    parent_ = nullptr;
}

void Node::Adopt(Component* component) {
    component->node_ = this;
    components_.emplace_back(component);
    if (component->HearsMoves()) {
        // Follows the links to the empty one at the end, so components hear of moves in the order
        // in which they were added, and an empty list needs no case of its own.
        Component** last = &firstMover_;
        while (*last)
            last = &(*last)->nextMover_;
        *last = component;
    }
    // Comes last, so that whatever the refresh calls finds the component fully attached.
    Refresh(*component);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace parapet
