#pragma once

#include "foundation/widgets/button.hpp"

namespace parapet {

// An unseen panel over the field that pans the view, which glides on after a drag. While an aiming area is open
// it hands its presses and releases to that instead.
class UIMoveCameraScript final : public UIButtonsScript {
public:
    static inline Ref<Node> TR;
    // From the start of a drag to the end of its glide.
    static inline bool IsCameraMovesCurrently = false;

    // A field narrower than the view is shown from its left end.
    static void SetCameraNewPosition_HoldCameraInsideBattlefieldBounds(float newCameraPosX);
    static void FOR_SUPPORTAREA_MoveCamera(float plusX);

    // Stops a drag or a glide where it is.
    static void BattleEnded();

    static void Build(Node& hud);

private:
    void OnCreate() override;
    void MouseDown() override;
    void MouseUp() override;

    static float GetCameraStartPosition();
    Routine MoveCamera();
    Routine MoveCameraImpulse(float prevCameraPosX);

    bool isPressed_ = false;
};

}  // namespace parapet
