/*
 * Moves a camera by drag, glide, wheel and pinch and holds it inside its borders. A press starts a
 * routine that follows the pointer and, once no touch is left, hands its last step on to a glide;
 * wheel and pinch both go through Zoom(). moved_ outlives that routine, while pinching_ links the
 * messages of one pinch. Each path here that changes position or size calls ViewChanged().
 */
#include "campaign/hud/pan_zoom_camera.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/platform/pointer.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/ui/theme.hpp"

namespace parapet {
namespace {

constexpr float kGlideDecay = 0.95f;  // Per frame.
constexpr float kSlowestGlide = 0.01f;
constexpr float kSizePerNotch = 0.5f;

}  // namespace

float PanZoomCameraScript::Size() const {
    return Self().Get<Camera>().Size();
}

void PanZoomCameraScript::OnCreate() {
    // AddDragCollider() makes a child of this name, which has to exist by the time this runs.
    InputColTR = Self().Find("InputCollider");
    Col = InputColTR->Get<Collider>();
}

void PanZoomCameraScript::OnEnable() {
    using This = PanZoomCameraScript;
    AddListener();
    Messenger<Vec3, Vec3>::Listen(GameEvent::DOUBLE_TOUCH_BEGAN, this, &This::SetTouchesBeganValues);
    Messenger<Vec3, Vec3>::Listen(GameEvent::DOUBLE_TOUCH_MOVED, this, &This::ChangeCameraZoom);
    Messenger<Vec3, Vec3>::Listen(GameEvent::DOUBLE_TOUCH_ENDED, this, &This::DoubleTouchEnded);
}

void PanZoomCameraScript::SetView(Vec2 position, float size) {
    StopAllRoutines();
    Self().SetPosition(position).Get<Camera>().SetSize(size);
    ViewChanged();
}

void PanZoomCameraScript::OnAfterFrame() {
    if (Pointer::Wheel() != 0 && Col->Enabled())
        Zoom(Size() + kSizePerNotch * Pointer::Wheel());
}

void PanZoomCameraScript::MouseDown() {
    moved_ = false;
    StartDrag();
}

void PanZoomCameraScript::StartDrag() {
    StopAllRoutines();
    StartRoutine(MoveCameraByMouseOrTouch());
}

Routine PanZoomCameraScript::MoveCameraByMouseOrTouch() {
    // Each frame's place is reckoned from these two starts, not from the frame before, so a camera
    // held at a border stays there until the pointer has come back as far as it overshot.
    const Vec2 pixelsStartPos = Pointer::Position();
    const Vec2 cameraStartPos = Self().Position();
    const Vec2 plainView = 2 * ui::kViewSize * Vec2{Screen::Aspect(), 1};
    Vec2 previous = cameraStartPos;
    while (!InputControllerScript::MouseOrTouchUpCurrentState && Pointer::Touches().size() < 2) {
        // A still pointer is a tap, even where the view begins beyond its borders.
        if (moved_ || Pointer::Position() != pixelsStartPos) {
            // Kept one step behind, so that a pointer at rest before the release gives a
            // difference of zero and no glide.
            previous = Self().Position();
            const Vec2 share = (Pointer::Position() - pixelsStartPos) / Screen::Size();
            MoveCamera_HoldCameraInsideMapBounds(cameraStartPos -
                                                 plainView * share * (Size() / dragScale_ / Screen::Aspect()));
        }
        co_await EndOfFrame{};
    }
    if (Pointer::Touches().empty() && moved_)
        co_await MoveCameraImpulse(Vec2(Self().Position()) - previous);
}

// An impulse of 0.1 loses a twentieth each frame and ends after 45 frames, just under 0.01.
Routine PanZoomCameraScript::MoveCameraImpulse(Vec2 cameraImpulse) {
    while (!InputControllerScript::MouseOrTouchDownCurrentState &&
           std::max(std::abs(cameraImpulse.x), std::abs(cameraImpulse.y)) > kSlowestGlide) {
        const Vec2 wanted = Vec2(Self().Position()) + cameraImpulse;
        const Vec2 allowed = InsideBorders(wanted);
        // An axis on which InsideBorders() would alter the wanted place is multiplied by 0, so the
        // glide ends there but runs on along the other.
        cameraImpulse *= Vec2(allowed.x == wanted.x, allowed.y == wanted.y);
        Self().Move(cameraImpulse);
        ViewChanged();
        cameraImpulse *= kGlideDecay;
        co_await EndOfFrame{};
    }
}

void PanZoomCameraScript::MoveCamera_HoldCameraInsideMapBounds(Vec2 newCameraPos) {
    const Vec2 allowed = InsideBorders(newCameraPos);
    moved_ |= allowed != Vec2(Self().Position());
    Self().SetPosition(allowed);
    ViewChanged();
}

// A view larger than the borders keeps to the left and the bottom.
Vec2 PanZoomCameraScript::InsideBorders(Vec2 position) const {
    const Vec2 half = Size() * Vec2{Screen::Aspect(), 1};
    const Vec2 low = TopLeftAndDownRightBorders.Min + half;
    const Vec2 high = TopLeftAndDownRightBorders.Max - half;
    // The outer max lets the lower bound win: with borders from 0 to 10 and a half view of 6, low
    // is 6 and high is 4, and the result is 6.
    return {std::max(low.x, std::min(position.x, high.x)), std::max(low.y, std::min(position.y, high.y))};
}

void PanZoomCameraScript::Zoom(float size) {
    // A pinch whose fingers start and stay at one point gives 0 / 0, a NaN, which takes the
    // largest size.
    Self().Get<Camera>().SetSize(std::isnan(size) ? MaximalCameraOrthSize
                                                  : Clamp(size, MinimalCameraOrthSize, MaximalCameraOrthSize));
    MoveCamera_HoldCameraInsideMapBounds(Self().Position());
}

void PanZoomCameraScript::SetTouchesBeganValues(Vec3 touch0, Vec3 touch1) {
    pinching_ = Col->Enabled() && IsMultitouchSupportedInCurrentWindow();
    TouchesBeganDist = Distance(touch0, touch1);
    StartCameraOrthSize = Size();
}

void PanZoomCameraScript::ChangeCameraZoom(Vec3 touch0, Vec3 touch1) {
    if (!pinching_ || !IsMultitouchSupportedInCurrentWindow())
        return;
    // The first finger's release ends a pinch, not a tap.
    moved_ = true;
    // Fingers that start 4 apart and spread to 8 halve the starting size, so the view closes in.
    Zoom(StartCameraOrthSize * TouchesBeganDist / Distance(touch0, touch1));
}

void PanZoomCameraScript::DoubleTouchEnded(Vec3, Vec3) {
    // The lifted finger is still listed in this frame, so the other's drag begins in the next.
    const auto dragOn = [](PanZoomCameraScript* camera) -> Routine {
        // The camera comes as a parameter because a coroutine keeps its parameters in its own
        // frame, while a capture would die with the lambda when DoubleTouchEnded() returns.
        co_await NextFrame{};
        if (Pointer::Touches().size() == 1)
            co_await camera->MoveCameraByMouseOrTouch();
    };
    if (std::exchange(pinching_, false))
        StartRoutine(dragOn(this));
}

void AddDragCollider(Node& camera, int layer, float z) {
    // The box is this many times the plain view in width and height, so it covers the view while
    // Size() is at most 4 * ui::kViewSize.
    constexpr float kWidestViews = 4;
    const Vec2 size = kWidestViews * 2 * ui::kViewSize * Vec2{Screen::Aspect(), 1};
    camera.Add("InputCollider", {}, z).SetLayer(layer).Attach<Collider>(Shape::Box(size));
}

}  // namespace parapet
