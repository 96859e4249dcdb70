/*
 * Turns the place of a knob between two bounds into a whole amount, and an amount back into a
 * place. Setting a value or a limit goes from amount to place, while dragging goes from place to
 * amount; both ways end in ShowValue, which writes the text and the cost. The amount stays between
 * 0 and MaxTextValue throughout.
 */
#include "campaign/hud/amount_slider.hpp"

#include "campaign/hud/window_parts.hpp"
#include "foundation/bus/messenger.hpp"

namespace parapet {

void AmountSliderScript::OnCreate() {
    InitOnAwake(true);
}

void AmountSliderScript::OnEnable() {
    SliderScript::OnEnable();
    Messenger<>::Listen(confirmEvent_, this, &AmountSliderScript::WindowClosedConfirmed);
    SetSliderPositionAndTextByValue(0);
}

void AmountSliderScript::OnDisable() {
    SliderScript::OnDisable();
    value_ = 0;
}

void AmountSliderScript::SetSliderPositionAndTextByValue(int value) {
    // A call before creation is dropped, not kept for later.
    if (!Created())
        return;
    value_ = Clamp(value, 0, TruncateToInt(MaxTextValue));
    // A limit of 0 would mean dividing by zero, so the knob then rests at the lower bound.
    const float share = MaxTextValue > 0 ? value_ / MaxTextValue : 0;
    Self().SetLocalPosition(Lerp(MinBoundTR->LocalPosition(), MaxBoundTR->LocalPosition(), share));
    ShowValue();
}

void AmountSliderScript::ChangeMaxAvaliableValue(int maxValue) {
    if (!Created())
        return;
    MaxTextValue = maxValue;
    SetTextColorByMaxAvaliableValue();
    Col->SetEnabled(maxValue > 0);
    // The knob has to move even if the value stays: 5 of 10 stands halfway, 5 of 20 at a quarter.
    // A value above the new limit comes down to it.
    SetSliderPositionAndTextByValue(value_);
}

void AmountSliderScript::SetSliderPositionAndChangeText(Vec2 pos) {
    // Makes up for the rounding of places far from the map's origin, so that the end gives the whole limit.
    constexpr float kSlack = 0.0001f;
    Self().SetPosition(pos);
    const float start = MinBoundTR->Position().x;
    const float share = (pos.x - start) / (MaxBoundTR->Position().x - start);
    // With a limit of 10, a share of 0.99999 would truncate to 9; the slack makes it 10.0009 and
    // so 10. The clamp catches large limits, where the slack itself adds a whole unit.
    value_ = Clamp(TruncateToInt(MaxTextValue * (share + kSlack)), 0, TruncateToInt(MaxTextValue));
    ShowValue();
}

Routine AmountSliderScript::MoveSliderByMouse_ChangeText(float lowerX, float upperX) {
    co_await SliderScript::MoveSliderByMouse_ChangeText(lowerX, upperX);
    // The drag leaves the knob between whole amounts, so it is moved to the place of the one
    // chosen: at a limit of 4, a share of 0.6 gives 2 and the knob goes back to the middle.
    // Released comes after, when the value is settled.
    SetSliderPositionAndTextByValue(value_);
    Released();
}

void AmountSliderScript::ShowValue() {
    Text->SetText(ValueText());
    if (Node* price = Self().Parent().TryFind("Price"))
        price->Get<Label>().SetText(ToText(value_ * UnitCost()) + "$");
}

Node& AddSliderBody(Node& row, Priced priced) {
    Node& slider = row.Add("Slider");
    if (priced == Priced::Yes)
        ui::Caption(slider.Add("Price"), {5.7f, 0}, {2.2f, 1}, ui::Number.Right());
    // Without a price the track takes its room.
    const float extra = priced == Priced::Yes ? 0 : 2.6f;
    return ui::SliderBody(slider, RowsWindow::kControlPlace + Vec2(extra / 2, 0),
                          RowsWindow::kSliderLength + extra);
}

}  // namespace parapet
