#pragma once

#include "engine/scripts/script.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

class SpriteRenderer;

// Whether the player can pay for a support. Outside an attrition battle it costs him nothing.
bool CanPlayerAfford(SupportKind kind);

// Shows where a support will fall. While it is open the camera's drag panel hands it presses (true) and
// releases (false) under its object's id: a press drags it, and the release fires. One class for the four
// kinds: MortarSupportAreaScript, ArtillerySupportAreaScript, AntiTankSupportAreaScript, GasSupportAreaScript.
class AllSupportAreaScript final : public Script {
public:
    AllSupportAreaScript(SupportKind kind, SpriteRenderer& rectangle)
        : SupportIndex(kind), rectangle_(rectangle) {}

    const SupportKind SupportIndex;

private:
    void OnEnable() override;
    void OnClick(bool isPress);
    void MouseDown();
    void MouseUp();

    bool MovesInDepth() const { return SupportIndex == SupportKind::AntiTank; }
    void PlaceAt(Vec2 position);
    Routine MoveArea();
    void CheckIsAreaNearCameraBoundAndMoveCamera();
    Routine Deactivate(float time);

    SpriteRenderer& rectangle_;
    RoutineId drag_{};
};

}  // namespace parapet
