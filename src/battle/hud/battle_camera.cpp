/*
 * Pans the camera while the pointer drags the panel and lets it glide on afterwards. A press
 * starts the MoveCamera routine, which follows the pointer once a frame and, after the release,
 * hands its last step to MoveCameraImpulse. Every move goes through one function that clamps the
 * camera to the field. While a support area is open, presses and releases are broadcast under that
 * area's object id and start no drag.
 */
#include "battle/hud/battle_camera.hpp"

#include "battle/field/all.hpp"
#include "battle/supports/support_controller.hpp"
#include "battle/world.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/platform/pointer.hpp"
#include "foundation/bus/messenger.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

// Both glide values count per frame, not per second. A glide that starts at 0.5 units a frame
// takes 96 steps to fall below 0.01 and covers about 12 units.
constexpr float kGlideKeptPerFrame = 0.96f;
constexpr float kSlowestGlide = 0.01f;

float CameraX() {
    return Camera::Main().Position().x;
}

}  // namespace

// It lies behind every button, those on the trenches too, and ends above the control bar.
void UIMoveCameraScript::Build(Node& hud) {
    constexpr float kDepth = 1;
    // One unit wide, because OnCreate scales the node to the width of the view.
    const Rect area{{-0.5f, world::kGroundBottom}, {0.5f, world::kViewHalfHeight}};
    Node& panel = hud.Add("CameraControl").Add("DragPanel", {}, kDepth).SetLayer(Layers::InputColliders);
    panel.Attach<Collider>(Shape::Box(area.Size(), area.Centre()));
    panel.Attach<UIMoveCameraScript>();
}

void UIMoveCameraScript::OnCreate() {
    TR = Self();
    // Static, so a value from an earlier battle would otherwise last into this one.
    IsCameraMovesCurrently = false;
    Self().SetLocalScale({2 * Camera::Main().HalfWidth(), 1});
    SetCameraNewPosition_HoldCameraInsideBattlefieldBounds(GetCameraStartPosition());
}

// Half a view inward from the player's edge, so that his end of the field fills the screen at
// first.
float UIMoveCameraScript::GetCameraStartPosition() {
    const Side player = BattleData::PlayerSide();
    return ALL::EdgeOf(player) + Camera::Main().HalfWidth() * Direction(player);
}

// The clamp is on the camera's centre: with edges at -30 and 30 and a half width of 10 it stays
// between -20 and 20.
void UIMoveCameraScript::SetCameraNewPosition_HoldCameraInsideBattlefieldBounds(float newCameraPosX) {
    const float halfWidth = Camera::Main().HalfWidth();
    Camera::Main().Self().SetX(
        Clamp(newCameraPosX, ALL::EdgeOf(Side::Left) + halfWidth, ALL::EdgeOf(Side::Right) - halfWidth));
}

void UIMoveCameraScript::FOR_SUPPORTAREA_MoveCamera(float plusX) {
    SetCameraNewPosition_HoldCameraInsideBattlefieldBounds(CameraX() + plusX);
}

void UIMoveCameraScript::BattleEnded() {
    TR->Get<UIMoveCameraScript>().StopAllRoutines();
}

void UIMoveCameraScript::MouseDown() {
    if (const Ref<Node>& area = SupportControllerScript::CurrentActivatedSupportAreaGO) {
        MessengerInt<bool>::Broadcast(area->ObjectId(), true, MessengerModeInt::DONT_REQUIRE_LISTENER);
        return;
    }
    // Ends a glide that is still running, or two routines would move the camera at once.
    StopAllRoutines();
    isPressed_ = true;
    StartRoutine(MoveCamera());
}

// Clearing the flag is what ends the loop in MoveCamera.
void UIMoveCameraScript::MouseUp() {
    if (const Ref<Node>& area = SupportControllerScript::CurrentActivatedSupportAreaGO)
        MessengerInt<bool>::Broadcast(area->ObjectId(), false);
    else
        isPressed_ = false;
}

// The point of the field under the pointer stays under it.
Routine UIMoveCameraScript::MoveCamera() {
    IsCameraMovesCurrently = true;
    const float pixelsStartPosX = Pointer::Position().x;
    const float cameraStartPosX = CameraX();
    // The panel's scale is the view's width in units. At 20 units over 1000 pixels, a drag of 50
    // pixels to the right moves the camera 1 unit to the left.
    const float unitsPerPixel = Self().LocalScale().x / Screen::Size().x;
    float prevCameraPosX = 0;
    // A release over something else never reaches the panel, so the pointer itself is asked too.
    do {
        // Read before the move, so that after the loop the difference from CameraX() is the last
        // frame's step. It is the clamped step, so a drag against the field's edge leaves no
        // glide.
        prevCameraPosX = CameraX();
        // Measured from the start of the drag and not from the last frame, so that rounding does
        // not add up.
        const float dragged = (Pointer::Position().x - pixelsStartPosX) * unitsPerPixel;
        SetCameraNewPosition_HoldCameraInsideBattlefieldBounds(cameraStartPosX - dragged);
        co_await EndOfFrame{};
    } while (isPressed_ && InputControllerScript::FlagMouseDown);
    co_await MoveCameraImpulse(prevCameraPosX);
}

Routine UIMoveCameraScript::MoveCameraImpulse(float prevCameraPosX) {
    float impulse = CameraX() - prevCameraPosX;
    // A new press anywhere ends the glide. A release without movement gives an impulse of 0, skips
    // the loop and just clears the flag below.
    while (!InputControllerScript::FlagMouseDown && std::abs(impulse) > kSlowestGlide) {
        SetCameraNewPosition_HoldCameraInsideBattlefieldBounds(CameraX() + impulse);
        impulse *= kGlideKeptPerFrame;
        co_await EndOfFrame{};
    }
    IsCameraMovesCurrently = false;
}

}  // namespace parapet
