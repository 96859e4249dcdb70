/*
 * Lets the player place trenches along the chosen field, and turns their places into shares of its
 * length. The field runs from the ruler's zero point to the knob, so both ends are read afresh
 * whenever they are needed. The controller keeps one slider per trench, matched to the count
 * field, and their positions are the only record of where the trenches stand. The edit button
 * shows or hides the sliders, the preview copies their positions every frame, and the launch reads
 * them even while they are hidden.
 */
#include "menu/custom_battle/trench_sliders.hpp"

#include "engine/scene/prefabs.hpp"
#include "foundation/texts/single_game_window_texts.hpp"
#include "menu/custom_battle/single_game_window.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

using Ruler = MenuRulerScript;
using Window = MainMenuSingleGameWindowScript;

float FieldStart() {
    return Ruler::Point0TR->Position().x;
}

float FieldEnd() {
    return Window::_SliderMainMenuFieldSizeScript->Self().Position().x;
}

// The room that a trench takes on the ruler.
float SliderWidth() {
    // Scales with the ruler: if the shortest field spans 4 units and TrenchWidth is 10, a slider
    // is 4 / 10 * 2 = 0.8 wide.
    return (Ruler::PointStartTR->Position().x - FieldStart()) / BattleData::TrenchWidth * 2;
}

}  // namespace

void RectangeFrameScript::SetSize(Vec2 size) {
    constexpr float kThickness = 0.08f;
    const auto place = [this](const char* name, Vec2 position, Vec2 extent) {
        // Adding the thickness to both dimensions gives each flat side its depth and lets the
        // sides overlap at the corners. For a size of 0.8 by 2, "Top" is 0.88 by 0.08 and "Left"
        // is 0.08 by 2.08.
        Self().Find(name).SetLocalPosition(position).Get<SpriteRenderer>().SetSize(extent + kThickness);
    };
    place("Top", {0, size.y / 2}, {size.x, 0});
    place("Bottom", {0, -size.y / 2}, {size.x, 0});
    place("Left", {-size.x / 2, 0}, {0, size.y});
    place("Right", {size.x / 2, 0}, {0, size.y});
}

void SliderTrenchesPositionScript::OnCreate() {
    // The frame and the collider share this size, so what is drawn is also what can be pressed.
    const Vec2 size{SliderWidth(), kHeight};
    // Its _RectangeFrameScript, closed around the slider.
    Self().Find("Frame").Get<RectangeFrameScript>().SetSize(size);
    InitOnAwake(Self().Attach<Collider>(Shape::Box(size)), *Ruler::Point0TR,
                Window::_SliderMainMenuFieldSizeScript->Self(), &Self().Find("Text").Get<Label>(), false,
                *Ruler::Point0TR, *Ruler::PointEndTR);
}

void SliderTrenchesPositionScript::SetLimits() {
    MaxTextValue = static_cast<float>(Ruler::MaxFieldLength);
}

// Also works on a slider that has never been shown.
void SliderTrenchesPositionScript::SetSliderPositionAndChangeText(Vec2 pos) {
    // Uses only the node and its children, not the members that InitOnAwake prepares in OnCreate.
    // Only x is taken, and pos.y is ignored.
    Self().SetX(pos.x).Find("Text").Get<Label>().SetText(Ruler::ReadingAt(pos.x));
}

void SliderTrenchesPositionScript::MouseDown() {
    Consume();
    const auto& sliders = Window::TrenchSliders->SlidersScripts;
    // Relies on the sibling order being the same as the order of SlidersScripts.
    const auto index = static_cast<std::size_t>(Self().SiblingIndex());
    const float left = index > 0 ? sliders[index - 1]->Col->Bounds().Max.x : FieldStart();
    const float right = index + 1 < sliders.size() ? sliders[index + 1]->Col->Bounds().Min.x : FieldEnd();
    // The limits are for the slider's middle, hence half a width off each end. Between neighbours
    // whose edges are at 3 and 5, a slider 0.8 wide can move from 3.4 to 4.6.
    StartRoutine(MoveSliderByMouse_ChangeText(left + SliderWidth() / 2, right - SliderWidth() / 2));
}

bool TrenchesPositionsSlidersControllerScript::CreateOrDestroyTrenchSliders() {
    const auto wanted = static_cast<std::size_t>(Window::_NumberOfTrenchesInputFieldScript->Value());
    const bool changes = wanted != SlidersScripts.size();
    while (SlidersScripts.size() < wanted) {
        // New sliders are appended to both the children and the list, which keeps their indices
        // equal. They are visible only if editing is already on.
        Node& slider = Prefabs::Make(SliderTrenchesPositionScript::kTemplate, &Self()).SetActive(isEditing_);
        SlidersScripts.emplace_back(slider.Get<SliderTrenchesPositionScript>());
    }
    // Removing from the back leaves the indices of the remaining sliders unchanged. Each node is
    // destroyed before its reference is popped.
    for (; SlidersScripts.size() > wanted; SlidersScripts.pop_back())
        SlidersScripts.back()->Self().Destroy();
    return changes;
}

void TrenchesPositionsSlidersControllerScript::SetCorrectPositionsForSliders() {
    const auto count = static_cast<float>(SlidersScripts.size());
    float middle = 0.5f;
    // Puts each slider in the middle of an equal slice. Four sliders get the shares 0.125, 0.375,
    // 0.625 and 0.875. With no sliders the loop is skipped, so nothing is divided by zero.
    for (const auto& slider : SlidersScripts)
        slider->SetSliderPositionAndChangeText({Lerp(FieldStart(), FieldEnd(), middle++ / count), 0});
}

void TrenchesPositionsSlidersControllerScript::ChangeSlidersCount() {
    // Entering the same number again leaves the player's placing as it is.
    if (CreateOrDestroyTrenchSliders())
        SetCorrectPositionsForSliders();
}

void TrenchesPositionsSlidersControllerScript::ActivateSliders() {
    ShowSliders(true);
    SetCorrectPositionsForSliders();
    Window::_SliderMainMenuFieldSizeScript->DeactivateFieldSizeColliderForActivateTrenchesSliders();
}

void TrenchesPositionsSlidersControllerScript::DeactivateSliders() {
    ShowSliders(false);
    Window::_SliderMainMenuFieldSizeScript->ActivateFieldSizeColliderAfterDeactivationTrenchesSliders();
}

void TrenchesPositionsSlidersControllerScript::ShowSliders(bool isEditing) {
    // Stored as well as applied, because sliders created later take their visibility from it.
    isEditing_ = isEditing;
    for (const auto& slider : SlidersScripts)
        slider->Self().SetActive(isEditing);
    Window::_SliderMainMenuFieldSizeScript->Self().SetTint(kWhite.WithAlpha(isEditing ? 0.4f : 1));
}

void TrenchesPositionsSlidersControllerScript::SetTrenchesPositionsInBattleData() const {
    std::vector<float> shares;
    // On a field from 2 to 10, a slider at 4 gives (4 - 2) / (10 - 2) = 0.25.
    for (const auto& slider : SlidersScripts)
        shares.push_back((slider->Self().Position().x - FieldStart()) / (FieldEnd() - FieldStart()));
    BattleData::InitTrenchesPositionsProportionalFrom0To1(std::move(shares));
}

void EditTrenchesButtonScript::OnEnable() {
    ButtonScript::OnEnable();
    Caption().SetText(SingleGameWindowTexts::EditTrenchesButton());
}

void EditTrenchesButtonScript::Clicked() {
    TrenchesPositionsSlidersControllerScript& sliders = *Window::TrenchSliders;
    // Tested before the empty check, so editing can still be ended after the count has been set to
    // 0. With no sliders, a press does not start editing.
    if (sliders.IsEditionEnabled())
        sliders.DeactivateSliders();
    else if (!sliders.SlidersScripts.empty())
        sliders.ActivateSliders();
    Caption().SetText(sliders.IsEditionEnabled() ? SingleGameWindowTexts::Apply()
                                                 : SingleGameWindowTexts::EditTrenchesButton());
}

void FieldPreviewScript::OnAfterFrame() {
    auto& ground = Self().Find("Ground").Get<SpriteRenderer>();
    ground.SetSize({FieldEnd() - FieldStart(), ground.Size().y});

    const auto& sliders = Window::TrenchSliders->SlidersScripts;
    // The trench nodes are reused, not created: those beyond the slider count are hidden. There
    // must be as many nodes as the trench field allows, or the extra trenches are not drawn.
    for (Node* trench : Self().Find("Trenches").Children()) {
        const auto index = static_cast<std::size_t>(trench->SiblingIndex());
        trench->SetActive(index < sliders.size());
        if (index < sliders.size())
            trench->SetX(sliders[index]->Self().Position().x);
    }
}

}  // namespace parapet
