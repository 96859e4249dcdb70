#pragma once

#include "foundation/widgets/slider.hpp"
#include "state/enum_array.hpp"

namespace parapet {

// A slider in a row of one of the map's windows, which chooses a whole amount. Nothing is booked until the
// window is confirmed; a hidden slider holds 0.
class AmountSliderScript : public SliderScript {
public:
    int Value() const { return value_; }

    // Both keep the value within the limit, and put the knob where the value is.
    void SetSliderPositionAndTextByValue(int value);
    void ChangeMaxAvaliableValue(int maxValue);

    void SetSliderPositionAndChangeText(Vec2 pos) override;

protected:
    // `confirmEvent` is what the window broadcasts on OK.
    explicit AmountSliderScript(std::string_view confirmEvent) : confirmEvent_(confirmEvent) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetLimits() override {}

    virtual void WindowClosedConfirmed() = 0;
    // The player has let go, which may have changed what the other rows can have.
    virtual void Released() {}
    // For a slider with a price label.
    virtual int UnitCost() const { return 0; }
    virtual std::string ValueText() const { return ToText(value_); }

private:
    Routine MoveSliderByMouse_ChangeText(float lowerX, float upperX) override;
    void ShowValue();

    std::string_view confirmEvent_;
    int value_ = 0;
};

// What a window's sliders hold.
template <class Key, class Slider, std::size_t Size>
EnumArray<Key, int, Size> ValuesOf(const EnumArray<Key, Ref<Slider>, Size>& sliders) {
    EnumArray<Key, int, Size> values;
    for (std::size_t i = 0; i < Size; ++i)
        values.Items[i] = sliders.Items[i]->Value();
    return values;
}

// The sliders of a window, in the order of its rows.
template <class Key, class Slider, std::size_t Size>
void CollectSliders(Node& window, EnumArray<Key, Ref<Slider>, Size>& sliders) {
    const std::vector<Slider*> found = window.GetAll<Slider>();
    for (std::size_t i = 0; i < Size; ++i)
        sliders.Items[i] = found.at(i);
}

enum class Priced { No, Yes };

// Adds a "Slider" to a row and returns its knob.
Node& AddSliderBody(Node& row, Priced priced);

}  // namespace parapet
