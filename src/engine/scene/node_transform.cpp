// Where nodes are. World transforms are worked out when they are asked for.

#include "engine/scene/node.hpp"

namespace parapet {
namespace {

float Normalised(float degrees) {
    if (degrees >= 0 && degrees < 360)
        return degrees;
    const float turned = degrees - 360 * std::floor(degrees / 360);
    return turned < 360 ? turned : 0;
}

}  // namespace

Node& Node::SetPosition(Vec3 position) {
    position_ = position;
    if (parent_)
        position_ = {parent_->World().InversePoint(position), position.z - parent_->Position().z};
    // A position reads back exactly as it was set, whatever the round trip through the parent loses.
    World();
    MarkMoved();
    moved_ = false;
    world_.Origin = position;
    worldZ_ = position.z;
    return *this;
}

Node& Node::SetLocalPosition(Vec3 position) {
    position_ = position;
    MarkMoved();
    return *this;
}

float Node::Angle() const {
    return parent_ ? Normalised(parent_->Angle() + angle_) : angle_;
}

Node& Node::SetAngle(float degrees) {
    return SetLocalAngle(parent_ ? degrees - parent_->Angle() : degrees);
}

Node& Node::SetLocalAngle(float degrees) {
    angle_ = Normalised(degrees);
    MarkReshaped();
    return *this;
}

Node& Node::SetLocalScale(Vec2 scale) {
    scale_ = scale;
    MarkReshaped();
    return *this;
}

Vec2 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

// A node that is marked has told its components and its whole branch, and nobody has looked since.
void Node::MarkMoved() {
    if (moved_)
        return;
    moved_ = true;
    for (Component* component = firstMover_; component; component = component->nextMover_) {
        if (component->awake_)
            component->NodeMoved();
    }
    for (Node* child : Children())
        child->MarkMoved();
}

// Turning or scaling a node leaves its position exactly as it was.
void Node::MarkReshaped() {
    if (moved_)
        return;
    const Vec3 position = Position();
    MarkMoved();
    UpdateWorld();
    world_.Origin = position;
    worldZ_ = position.z;
}

void Node::UpdateWorld() const {
    world_ = Affine::Of(position_, angle_, scale_);
    worldZ_ = position_.z;
    if (parent_) {
        world_ = parent_->World() * world_;
        worldZ_ += parent_->worldZ_;
    }
    moved_ = false;
}

}  // namespace parapet
