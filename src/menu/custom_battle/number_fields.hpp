#pragma once

#include "foundation/widgets/input_field.hpp"
#include "state/vocabulary.hpp"

// The counts of the custom-battle window. A field's text is its value, also while the field is hidden.
namespace parapet {

class Base_NumericalInputFieldScript : public AbstractInputFieldScript {
public:
    static constexpr int kLargestCount = 9999;

    int Value() const;
    void SetValue(int value);

protected:
    void StartGetSymbols() override;
    void StopGetSymbols_GetStringFromKeyboard(const std::string& newText) override;

    // Cuts the value down to the new maximum, and shows that on the label "MaxValue" beside the field.
    void ChangeMaxValue(int maxValue);

private:
    Label& ValueLabel() const { return Self().Find("Text").Get<Label>(); }

    int MaxValue = kLargestCount;
};

// Hands its count to the battle when that is launched.
class SinglePlayerCrewsInputFieldScript final : public Base_NumericalInputFieldScript {
public:
    SinglePlayerCrewsInputFieldScript(Side side, CrewKind kind) : side_(side), kind_(kind) {}

private:
    void OnEnable() override;
    void SendData();

    Side side_;
    CrewKind kind_;
};

// Hands its count to the battle when it is hidden, as it is when the battle's scene takes the menu's place.
class SinglePlayerSupportInputFieldScript final : public Base_NumericalInputFieldScript {
public:
    SinglePlayerSupportInputFieldScript(Side side, SupportKind kind) : side_(side), kind_(kind) {}

private:
    void OnDisable() override;
    void SendData();

    Side side_;
    SupportKind kind_;
};

// These two allow more, the more `stops` the field-size knob stands past the shortest field.

class NumberOfMinesInputFieldScript final : public Base_NumericalInputFieldScript {
public:
    static constexpr int StartMaxNumberOfMinesValue = 400;
    static constexpr int NumberOfMinesPerFieldScaleStep = 100;

    void ChangeMaxNumberOfMines(float stops);
};

class NumberOfTrenchesInputFieldScript final : public Base_NumericalInputFieldScript {
public:
    static constexpr int MinTrenchesAllowed = 3;
    static constexpr int kMostTrenches = 8;

    void ChangeMaxNumberOfTrenches(float stops);

private:
    void StopGetSymbols_GetStringFromKeyboard(const std::string& newText) override;
};

// A text cursor that blinks in real time. The fields are typed on the keyboard's own display, and have none.
class CursorScript final : public Script {
public:
    static constexpr float FrecuencyBlink = 0.8f;

    void PlusNewLocalPos(float newPosX);
    void SetNewPosition(Vec3 newPos) { Self().SetPosition(newPos); }

private:
    void OnEnable() override;
    void OnFrame() override;

    float CurrentTimer = 0;
};

}  // namespace parapet
