/*
 * Gives tutorials their common steps: messages, the whitelist of colliders that take input,
 * lifting nodes in depth, and waiting for taps. A wait allows its buttons, points the message's
 * arrow at the first, listens on their collider ids and yields frames until Tapped has seen a
 * press and then a release. One set of ids and flags serves the whole script, so only one such
 * wait can run at a time.
 */
#include "tutorial/tutorial_script.hpp"

#include "engine/physics/collider.hpp"
#include "foundation/bus/messenger.hpp"

namespace parapet {
namespace {

// Leaves x and y to the last bit, which a trip through world coordinates would not.
void SetLocalZ(Node& node, float z) {
    node.SetLocalPosition(Vec3{Vec2{node.LocalPosition()}, z});
}

}  // namespace

void TutorialScript::OnCreate() {
    // The list belongs to the derived class and can outlive this script, so ids from an earlier
    // run are dropped here.
    whitelist_ = {};
    message_ = Self().Find("Guide/Message").Get<TutorialMessageScript>();
}

void TutorialScript::Allow(Node& control) {
    whitelist_.AddEnabledForInputCollidersID(control.Get<Collider>().Id());
}

void TutorialScript::Forbid(Node& control) {
    whitelist_.RemoveEnabledForInputCollidersID(control.Get<Collider>().Id());
}

void TutorialScript::PrintNewMessage(std::string_view newMessage, float localPosY, bool enableSprite) {
    message_->Show(newMessage, localPosY, enableSprite);
}

void TutorialScript::Lift(Node& node, float z) {
    lifted_.push_back({node, node.LocalPosition().z});
    // Turns the world depth into a local one: for a world z of -5 under a parent at 2 it is -7.
    SetLocalZ(node, z - node.Parent().Position().z);
}

void TutorialScript::Lower(Node& node) {
    const auto lifted = std::ranges::find(lifted_, Ref(node), &Lifted::What);
    if (lifted == lifted_.end())
        return;
    SetLocalZ(node, lifted->LocalZ);
    lifted_.erase(lifted);
}

Routine TutorialScript::WaitForTap(Ref<Node> button) {
    return WaitForAnyTap({button});
}

Routine TutorialScript::WaitForAnyTap(std::vector<Ref<Node>> buttons) {
    // Kept as ids, since a button may go with the window that it closes.
    std::vector<int> ids;
    for (const Ref<Node>& button : buttons) {
        Allow(*button);
        ids.push_back(button->Get<Collider>().Id());
    }
    // The arrow marks the first button only, and an empty list throws here.
    message_->PointAt(*buttons.at(0));
    ListenTo(ids);
    while (!isTaped)
        co_await NextFrame{};

    ListenTo({});
    for (const int id : ids)
        whitelist_.RemoveEnabledForInputCollidersID(id);
}

void TutorialScript::ListenTo(std::vector<int> colliderIds) {
    for (const int id : std::exchange(listenedIds_, std::move(colliderIds)))
        MessengerInt<bool>::RemoveListener(id, this, &TutorialScript::Tapped);
    for (const int id : listenedIds_)
        MessengerInt<bool>::AddListener(id, this, &TutorialScript::Tapped);
    // A press from before this call does not count towards the new wait.
    isGetMouseDown = isTaped = false;
}

void TutorialScript::Tapped(bool isTouchUp) {
    if (isTouchUp)
        isTaped = isGetMouseDown;
    else
        isGetMouseDown = true;
}

}  // namespace parapet
