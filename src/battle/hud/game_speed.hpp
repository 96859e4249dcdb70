#pragma once

#include "foundation/widgets/input_field.hpp"
#include "foundation/widgets/screen_anchor.hpp"

namespace parapet {

// A button in a top corner of the view. What it takes never reaches the field behind it.
class CornerButtonScript : public ButtonScript, public IEditPositionByScreenSize {
protected:
    // -1 for the left corner and 1 for the right.
    void AnchorToCorner(float side);

    void MouseDown() override;
    void MouseUp() override;
};

// Steps through the battle's speed levels and shows the one in effect.
class ChangeGameSpeedButtonScript final : public CornerButtonScript {
public:
    static inline Ref<Node> TR;
    static inline int CurrentIndexInTimeScalesValues = 0;

    static float GetCurrentGameSpeed();
    // Replaces the levels and goes to the first.
    static void SetNewTimeScalesValues(std::vector<float> newValues);
    static void SetGameSpeedAndText();

private:
    void OnCreate() override;
    void OnStart() override;
    void Clicked() override;
};

// The editor of the speed levels, with one field for each. They take effect and are saved when the menu closes.
class GS_PM_TimeSpeedLevelsButtonsControllerScript final : public Script {
public:
    // The highest level that this kind of battle allows.
    static int MaxValue();

private:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<Label*> RowLabels() const { return Self().Find("Rows").GetAll<Label>(); }
};

class GameSpeedLevelInputFieldScript final : public AbstractInputFieldScript {
private:
    void StartGetSymbols() override;
    void StopGetSymbols_GetStringFromKeyboard(const std::string& newText) override;
};

// Darkens a level's field while it is pressed.
class GS_PM_TimeSpeedButtonScript final : public UIChangeColorWhilePressedButtonScript {
private:
    void MouseUp() override { Consume(); }
};

}  // namespace parapet
