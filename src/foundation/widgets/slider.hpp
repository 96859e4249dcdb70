#pragma once

#include "foundation/widgets/button.hpp"

namespace parapet {

// The knob of a horizontal slider. It follows the pointer, and its text shows a value in proportion to its
// place.
class SliderScript : public UIButtonsScript {
public:
    Ref<Label> Text;  // May be absent.
    float MaxTextValue = 0;
    float MinTextValue = 0;

    virtual void SetSliderPositionAndChangeText(Vec2 pos);

protected:
    // One of the two is called at creation; the short one finds the pieces of a slider from the kit.
    void InitOnAwake(bool isIntText);
    void InitOnAwake(Collider& col, Node& minBoundTR, Node& maxBoundTR, Label* text, bool isIntText,
                     Node& startReferencePoint, Node& endReferencePoint);

    void OnEnable() override;
    void MouseDown() override;
    void MouseUp() override {}

    // Sets MaxTextValue from the game's data, whenever the slider is enabled.
    virtual void SetLimits() = 0;

    virtual Routine MoveSliderByMouse_ChangeText(float lowerX, float upperX);
    void ChangeTextValueProportionalFrom0to1(float valueFrom0to1);

    // Red when there is nothing to choose.
    void SetTextColorByMaxAvaliableValue();

    // The drag's limits, and the places that stand for the values 0 and 1.
    Ref<Node> MinBoundTR;
    Ref<Node> MaxBoundTR;
    Ref<Node> StartReferencePointTR;
    Ref<Node> EndReferencePointTR;

    bool IsIntText = true;
    int NumberOfCharactsAfterDot = 0;
    int SiblingIndex = 0;  // Of the knob's grandparent: the row that the slider stands in.
    Color StartTextColor;
};

// A slider that snaps to the nearest of some points.
class SliderFixedPositionsScript : public SliderScript {
public:
    void SetSliderPositionAndChangeText(Vec2 pos) override;

protected:
    // In the world, from left to right.
    void InitPoints(std::vector<Vec2> points) { PointsPositions = std::move(points); }

    // A tie goes to the right; beyond the ends, the nearer end.
    int CalculateNewFixedPosition(float xPos) const;

    std::vector<Vec2> PointsPositions;
};

}  // namespace parapet
