#pragma once

#include "foundation/widgets/slider.hpp"

namespace parapet {

// Four thin sprites, "Top", "Bottom", "Left" and "Right", that close around a rectangle.
class RectangeFrameScript final : public Script {
public:
    void SetSize(Vec2 size);
};

// The handle of one trench on the ruler. It cannot pass its neighbours or leave the field.
class SliderTrenchesPositionScript final : public SliderScript {
public:
    static constexpr const char* kTemplate = "Prefabs/MainMenuPrefabs/TrenchSlider";
    static constexpr float kHeight = 2;

    void SetSliderPositionAndChangeText(Vec2 pos) override;

private:
    void OnCreate() override;
    void SetLimits() override;
    void MouseDown() override;
};

// Holds one slider for each trench, from left to right. They are shown only while the trenches are being
// edited.
class TrenchesPositionsSlidersControllerScript final : public Script {
public:
    std::vector<Ref<SliderTrenchesPositionScript>> SlidersScripts;

    // Matches the sliders to the count field, and tells whether their number changed.
    bool CreateOrDestroyTrenchSliders();
    // Spreads them evenly over the field.
    void SetCorrectPositionsForSliders();
    // Both of the above, the second only if the number changed.
    void ChangeSlidersCount();

    bool IsEditionEnabled() const { return isEditing_; }
    void ActivateSliders();
    void DeactivateSliders();

    void SetTrenchesPositionsInBattleData() const;

private:
    void ShowSliders(bool isEditing);

    bool isEditing_ = false;
};

class EditTrenchesButtonScript final : public ButtonScript {
    void OnEnable() override;
    void Clicked() override;
};

// Draws the chosen field on the ruler: its ground as far as the knob, and a trench for each slider.
class FieldPreviewScript final : public Script {
    void OnEnable() override { OnAfterFrame(); }
    void OnAfterFrame() override;
};

}  // namespace parapet
