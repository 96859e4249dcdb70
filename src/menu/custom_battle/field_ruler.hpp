#pragma once

#include "foundation/widgets/slider.hpp"

namespace parapet {

// The ruler along which the field's length is chosen. From one of its points to the next is one part of the
// field.
class MenuRulerScript final : public Script {
public:
    static constexpr int MinFieldLength = 100;

    static inline Ref<Node> PointsTR;
    static inline Ref<Node> Point0TR;
    static inline Ref<Node> PointStartTR;  // The shortest field.
    static inline Ref<Node> PointEndTR;    // The longest.
    static inline int MaxFieldLength = 0;

    // What the ruler reads at a world x, as a whole number.
    static std::string ReadingAt(float x);

private:
    void OnCreate() override;
};

// The knob on the ruler. It snaps to the points, and its place sets how many trenches and mines fit.
class SliderMainMenuFieldSizeScript final : public SliderFixedPositionsScript {
public:
    // What one stop adds to the field's size.
    float StepSize = 0;

    int FieldLengthInParts() const;
    void SetSliderPositionAndChangeText(Vec2 pos) override;

    // While the trenches are being moved, the presses on the ruler are theirs.
    void DeactivateFieldSizeColliderForActivateTrenchesSliders() { Col->SetEnabled(false); }
    void ActivateFieldSizeColliderAfterDeactivationTrenchesSliders() { Col->SetEnabled(true); }

private:
    void OnCreate() override;
    void SetLimits() override;
    void MouseDown() override;
    static std::vector<Vec2> GetPoints();
};

}  // namespace parapet
