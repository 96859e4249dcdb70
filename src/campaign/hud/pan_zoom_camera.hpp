#pragma once

#include "foundation/widgets/button.hpp"

namespace parapet {

// A camera that is dragged, glides on, and zooms by pinch or wheel, always within its borders. The campaign map
// and both upgrade menus are seen through one. It sits on a node with a Camera and a child "InputCollider".
class PanZoomCameraScript : public UIButtonsScript {
public:
    // Set by a drag, and kept until the next press, so that whatever gets the release can tell it from a tap.
    bool WasMoved() const { return moved_; }

    float Size() const;

    // A locked camera takes no drag, wheel or pinch: for the time that a window lies over it.
    void SetLocked(bool isLocked) { Col->SetEnabled(!isLocked); }

    // Puts the view anywhere, borders or not, and ends a glide.
    void SetView(Vec2 position, float size);

protected:
    // At `defaultSize` the view moves at one over the aspect of the pointer's speed.
    PanZoomCameraScript(float minimalSize, float maximalSize, float defaultSize)
        : MinimalCameraOrthSize(minimalSize), MaximalCameraOrthSize(maximalSize), dragScale_(defaultSize) {}

    void OnCreate() override;
    void OnEnable() override;

    // For the layer that stays fixed on the screen.
    virtual void ViewChanged() = 0;
    virtual bool IsMultitouchSupportedInCurrentWindow() const { return true; }

    float MinimalCameraOrthSize;
    float MaximalCameraOrthSize;
    Rect TopLeftAndDownRightBorders;
    Ref<Node> InputColTR;

private:
    void OnAfterFrame() override;
    void MouseDown() override;
    void MouseUp() override {}

    void StartDrag();
    Routine MoveCameraByMouseOrTouch();
    Routine MoveCameraImpulse(Vec2 cameraImpulse);
    void MoveCamera_HoldCameraInsideMapBounds(Vec2 newCameraPos);
    Vec2 InsideBorders(Vec2 position) const;
    void Zoom(float size);

    void SetTouchesBeganValues(Vec3 touch0, Vec3 touch1);
    void ChangeCameraZoom(Vec3 touch0, Vec3 touch1);
    void DoubleTouchEnded(Vec3 touch0, Vec3 touch1);

    float dragScale_;
    bool moved_ = false;
    float TouchesBeganDist = 0;
    float StartCameraOrthSize = 0;
    bool pinching_ = false;
};

// Adds the collider that takes the drags; it covers the view at every size.
void AddDragCollider(Node& camera, int layer, float z);

}  // namespace parapet
