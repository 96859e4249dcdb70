#include "foundation/widgets/slider.hpp"

#include "foundation/widgets/value_display.hpp"

namespace parapet {

void SliderScript::InitOnAwake(bool isIntText) {
    Node& slider = Self().Parent();
    Node& start = slider.Find("Start");
    Node& end = slider.Find("End");
    InitOnAwake(slider.Get<Collider>(), start, end, &Self().Find("Text").Get<Label>(), isIntText, start, end);
}

void SliderScript::InitOnAwake(Collider& col, Node& minBoundTR, Node& maxBoundTR, Label* text, bool isIntText,
                               Node& startReferencePoint, Node& endReferencePoint) {
    Col = col;
    MinBoundTR = minBoundTR;
    MaxBoundTR = maxBoundTR;
    Text = text;
    IsIntText = isIntText;
    StartReferencePointTR = startReferencePoint;
    EndReferencePointTR = endReferencePoint;
    ChangeTextValueProportionalFrom0to1(0);
    SiblingIndex = Self().Parent().Parent().SiblingIndex();
    if (Text)
        StartTextColor = Text->GetColor();
}

void SliderScript::OnEnable() {
    AddListener();
    SetLimits();
}

void SliderScript::MouseDown() {
    StartRoutine(MoveSliderByMouse_ChangeText(MinBoundTR->Position().x, MaxBoundTR->Position().x));
}

Routine SliderScript::MoveSliderByMouse_ChangeText(float lowerX, float upperX) {
    while (!InputControllerScript::MouseOrTouchUpCurrentState) {
        const float x = Clamp(InputControllerScript::CurrentWorldMouseOrTouchPosition.x, lowerX, upperX);
        SetSliderPositionAndChangeText({x, Self().Position().y});
        co_await EndOfFrame{};
    }
}

void SliderScript::SetSliderPositionAndChangeText(Vec2 pos) {
    Self().SetPosition(pos);
    const float start = StartReferencePointTR->Position().x;
    ChangeTextValueProportionalFrom0to1((pos.x - start) / (EndReferencePointTR->Position().x - start));
}

void SliderScript::ChangeTextValueProportionalFrom0to1(float valueFrom0to1) {
    if (!Text)
        return;
    // The nudge lets the end of the slider reach a whole maximum despite rounding.
    const float value = (MaxTextValue + 0.00001f) * valueFrom0to1;
    if (IsIntText)
        Text->SetText(ToText(TruncateToInt(value)));
    else
        Text->SetText(FloatTextCutterScript::CutTextAfterDot(ToText(value), NumberOfCharactsAfterDot));
}

void SliderScript::SetTextColorByMaxAvaliableValue() {
    Text->SetColor(MaxTextValue == 0 ? kRed.WithAlpha(StartTextColor.A) : StartTextColor);
}

int SliderFixedPositionsScript::CalculateNewFixedPosition(float xPos) const {
    const int last = static_cast<int>(PointsPositions.size()) - 1;
    for (int point = 0; point < last; ++point) {
        if (xPos - PointsPositions[point].x < PointsPositions[point + 1].x - xPos)
            return point;
    }
    return last;
}

void SliderFixedPositionsScript::SetSliderPositionAndChangeText(Vec2 pos) {
    const float x = PointsPositions.at(CalculateNewFixedPosition(pos.x)).x;
    if (x != Self().Position().x)
        SliderScript::SetSliderPositionAndChangeText({x, Self().Position().y});
}

}  // namespace parapet
