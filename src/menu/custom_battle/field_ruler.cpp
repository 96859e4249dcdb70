/*
 * Turns places on a row of point nodes into field lengths, and keeps the window in step with the
 * knob. The ruler publishes its points and greatest length as static state, which the knob and the
 * trench sliders read, so it must be created before them. Each placing of the knob rewrites its
 * text and the maxima of the trench and mine fields, then respaces the trench sliders if the
 * length changed.
 */
#include "menu/custom_battle/field_ruler.hpp"

#include "menu/custom_battle/single_game_window.hpp"

namespace parapet {
namespace {

using Ruler = MenuRulerScript;
using Window = MainMenuSingleGameWindowScript;

// How far `x` lies along the way from one node to another.
float ShareBetween(const Node& from, const Node& to, float x) {
    return (x - from.Position().x) / (to.Position().x - from.Position().x);
}

}  // namespace

void MenuRulerScript::OnCreate() {
    PointsTR = Self().Find("Points");
    Point0TR = PointsTR->Children().front();
    PointStartTR = PointsTR->Find("PointStart");
    PointEndTR = PointsTR->Find("PointEnd");
    // Relies on evenly spaced points. With "PointStart" at index 4 and "PointEnd" at 20, 100 * 20
    // / 4 gives 500.
    MaxFieldLength = MinFieldLength * PointEndTR->SiblingIndex() / PointStartTR->SiblingIndex();
}

std::string MenuRulerScript::ReadingAt(float x) {
    return ToText(RoundToInt(ShareBetween(*Point0TR, *PointEndTR, x) * static_cast<float>(MaxFieldLength)));
}

void SliderMainMenuFieldSizeScript::OnCreate() {
    InitOnAwake(Self().Parent().Get<Collider>(), *Ruler::PointStartTR, *Ruler::PointEndTR,
                &Self().Find("Text").Get<Label>(), false, *Ruler::Point0TR, *Ruler::PointEndTR);
    InitPoints(GetPoints());
    // StepSize must be set before the knob is placed below, because placing it divides by
    // StepSize.
    const auto wholeStep = Ruler::MaxFieldLength / (std::ssize(PointsPositions) - 1);
    StepSize = static_cast<float>(wholeStep);
    SetSliderPositionAndChangeText(Ruler::PointStartTR->Position());
}

void SliderMainMenuFieldSizeScript::SetLimits() {
    MinTextValue = Ruler::MinFieldLength;
    MaxTextValue = static_cast<float>(Ruler::MaxFieldLength);
}

void SliderMainMenuFieldSizeScript::MouseDown() {
    // The stops are world positions, so they are read again in case the ruler has moved since the
    // last press.
    InitPoints(GetPoints());
    SliderFixedPositionsScript::MouseDown();
}

std::vector<Vec2> SliderMainMenuFieldSizeScript::GetPoints() {
    std::vector<Vec2> stops;
    for (const Node* point : Ruler::PointsTR->Children().subspan(Ruler::PointStartTR->SiblingIndex()))
        stops.emplace_back(point->Position());
    return stops;
}

int SliderMainMenuFieldSizeScript::FieldLengthInParts() const {
    const Node& nextPoint = Ruler::PointsTR->Child(Ruler::Point0TR->SiblingIndex() + 1);
    // The gap from Point0 to its neighbour is one part, so a knob five gaps along gives 5.
    return RoundToInt(ShareBetween(*Ruler::Point0TR, nextPoint, Self().Position().x));
}

void SliderMainMenuFieldSizeScript::SetSliderPositionAndChangeText(Vec2 pos) {
    const int partsBefore = FieldLengthInParts();
    SliderFixedPositionsScript::SetSliderPositionAndChangeText(pos);
    const float x = Self().Position().x;
    Text->SetText(Ruler::ReadingAt(x));

    // Zero at the shortest field and MaxFieldLength at the longest. Halfway along a ruler of 500
    // with a StepSize of 31, 250 / 31 rounds to 8 stops.
    const float fieldSize =
        ShareBetween(*Ruler::PointStartTR, *Ruler::PointEndTR, x) * static_cast<float>(Ruler::MaxFieldLength);
    Window::_NumberOfTrenchesInputFieldScript->ChangeMaxNumberOfTrenches(fieldSize / StepSize);
    Window::_NumberOfMinesInputFieldScript->ChangeMaxNumberOfMines(fieldSize / StepSize);

    // A press that leaves the knob where it is must not undo the player's placing of the trenches.
    if (FieldLengthInParts() != partsBefore) {
        Window::TrenchSliders->CreateOrDestroyTrenchSliders();
        Window::TrenchSliders->SetCorrectPositionsForSliders();
    }
}

}  // namespace parapet
