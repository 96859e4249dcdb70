/*
 * Once per frame turns the finger or the mouse into at most one press or release, looks up the
 * colliders under the point and sends them false for a press, true for a release. FlagMouseDown
 * links the two halves: a press sets it and a release clears it. ColliderID carries the receivers
 * of the press over to the release. Two or more fingers bypass all this and are only broadcast as
 * a double touch.
 */
#include "foundation/input/input_controller.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/log.hpp"
#include "engine/platform/pointer.hpp"
#include "foundation/adverts/activity_checker.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/input/device_platform.hpp"

namespace parapet {
namespace {

bool Lifts(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

void ReportDoubleTouch(const Touch& first, const Touch& second) {
    // The second finger's phase alone decides the event; the first only lends its position. A
    // canceled touch ends the gesture like a lifted one.
    if (second.Phase == TouchPhase::Stationary)
        return;
    GameEvent::Name key = GameEvent::DOUBLE_TOUCH_ENDED;
    if (!Lifts(second))
        key = second.Phase == TouchPhase::Began ? GameEvent::DOUBLE_TOUCH_BEGAN : GameEvent::DOUBLE_TOUCH_MOVED;
    Messenger<Vec3, Vec3>::Broadcast(key, {first.Position, 0}, {second.Position, 0},
                                     MessengerMode::DONT_REQUIRE_LISTENER);
}

void Send(int colliderId, bool isFingerUp) {
    MessengerInt<bool>::Broadcast(colliderId, isFingerUp, MessengerModeInt::DONT_REQUIRE_LISTENER);
}

}  // namespace

void InputControllerScript::SetDontSendCurrentClickInfoToCollidersInCurrentFrame() {
    This->DontSendCurrentClickInfoToCollidersInCurrentFrame = true;
}

void InputControllerScript::ChangeInputCollidersMask(int newInputMaskIndex) {
    if (newInputMaskIndex != NormalMask && newInputMaskIndex != ModalMask)
        throw std::out_of_range("there is no such input mask");
    maskIndex_ = newInputMaskIndex;
}

int InputControllerScript::CurrentInputLayer() {
    return maskIndex_ == NormalMask ? Layers::InputColliders : Layers::FreezeTimeInputColliders;
}

void InputControllerScript::OnCreate() {
    This = this;
    // These statics outlive the scene; without the reset a scene left under ModalMask would hand
    // that mask to the next.
    ColliderID = {};
    maskIndex_ = NormalMask;
}

void InputControllerScript::OnStart() {
    if (ChooseWhitelist)
        whitelist_ = ChooseWhitelist();
}

void InputControllerScript::OnAfterFrame() {
    if (!Camera::HasMain())
        return;
    // A computer with a touch screen follows whichever was used last.
    if (DevicePlatformScript::IsMobilePhonePlatform() || Pointer::UsesTouch())
        TouchesControl();
    else
        MouseControl();
}

void InputControllerScript::TouchesControl() {
    const std::span<const Touch> touches = Pointer::Touches();
    if (touches.size() > 1) {
        // Only the first two fingers count. The early return leaves FlagMouseDown and the polled
        // states as they were.
        ReportDoubleTouch(touches[0], touches[1]);
        return;
    }
    MouseOrTouchUpCurrentState = touches.empty();
    MouseOrTouchDownCurrentState = !touches.empty();
    if (touches.empty())
        return;

    const Touch& touch = touches.front();
    if (touch.Phase == TouchPhase::Moved)
        IsMouseOrTouchMovedWhilePressed = true;
    CurrentWorldMouseOrTouchPosition = Camera::Main().ScreenToWorld(touch.Position);
    // The flag, not TouchPhase::Began, decides, so a finger first seen while moving still gets its
    // press. Began, Moved, Ended gives a press, nothing, a release.
    if (!Lifts(touch) && !FlagMouseDown)
        DOWN_SetMouseRayAndBroadcast(touch.Position);
    else if (Lifts(touch) && FlagMouseDown)
        UP_SetMouseRayAndBroadcast(touch.Position);
}

void InputControllerScript::MouseControl() {
    const Vec2 cursor = Pointer::Position();
    MouseOrTouchDownCurrentState = Pointer::WentDown();
    MouseOrTouchUpCurrentState = Pointer::WentUp();
    CurrentWorldMouseOrTouchPosition = Camera::Main().ScreenToWorld(cursor);
    if (Pointer::WentDown()) {
        if (FlagMouseDown)
            return;
        StartTouchPixelsCoord = cursor;
        DOWN_SetMouseRayAndBroadcast(cursor);
    } else if (Pointer::WentUp()) {
        UP_SetMouseRayAndBroadcast(cursor);
    } else if (FlagMouseDown && cursor != StartTouchPixelsCoord) {
        // Any pixel away from the press counts, and going back does not undo it.
        IsMouseOrTouchMovedWhilePressed = true;
    }
}

void InputControllerScript::DOWN_SetMouseRayAndBroadcast(Vec2 mouseOrTouchPosition) {
    FlagMouseDown = true;
    WorldMousePos1 = Camera::Main().ScreenToWorld(mouseOrTouchPosition);
    const int hits = CastAndAnnounce(WorldMousePos1, GameEvent::for_tutorial_MOUSE_DOWN);
    for (int hit = 0; hit < hits; ++hit) {
        const int id = MouseRay[hit]->Id();
        if (MayReceive(id)) {
            ColliderID[hit] = id;
            Send(id, false);
        }
    }
}

void InputControllerScript::UP_SetMouseRayAndBroadcast(Vec2 mouseOrTouchPosition) {
    FlagMouseDown = false;
    WorldMousePos2 = Camera::Main().ScreenToWorld(mouseOrTouchPosition);
    const int hits = CastAndAnnounce(WorldMousePos2, GameEvent::for_tutorial_MOUSE_UP);
    for (int hit = 0; hit < hits; ++hit) {
        // With 5 and 7 pressed at places 0 and 1, a release over 9 and 7 clears place 0 and is
        // sent only to 7.
        if (ColliderID[hit] != MouseRay[hit]->Id())
            ColliderID[hit] = 0;
        else if (MayReceive(ColliderID[hit]))
            Send(ColliderID[hit], true);
    }
    // Cleared last, so the listeners of the release can still tell a drag from a click.
    IsMouseOrTouchMovedWhilePressed = false;
}

int InputControllerScript::CastAndAnnounce(Vec2 point, std::string_view announcement) {
    // A frame holds one press or release at most, so what an earlier frame suppressed ends here.
    DontSendCurrentClickInfoToCollidersInCurrentFrame = false;
    UserInputActivityCheckerScript::ResetLastActivityDeltaTime();
    const std::vector<Collider*> hits = Physics::AtPoint(point, InputMasks[maskIndex_]);
    MouseRay.assign(hits.begin(), hits.end());
    // MouseRay is already filled and the suppression already cleared, so a listener here can read
    // the hits and keep the event from all of them.
    Messenger<>::Broadcast(announcement, MessengerMode::DONT_REQUIRE_LISTENER);

    if (hits.empty())
        ColliderID[0] = ColliderID[1] = 0;
    // Nine hits are returned as 9; with ten or more no collider is told, though MouseRay keeps
    // them. The limit holds the callers' index within ColliderID.
    if (hits.size() < MaxRaycastCollidersDetect)
        return static_cast<int>(hits.size());
    Log::Info("inputcolliders no memory");
    return 0;
}

// Asked anew for each hit, because a listener just called may have suppressed the rest.
bool InputControllerScript::MayReceive(int colliderId) const {
    return !DontSendCurrentClickInfoToCollidersInCurrentFrame && (!whitelist_ || whitelist_(colliderId));
}

}  // namespace parapet
