#pragma once

#include "foundation/widgets/button.hpp"

namespace parapet {

// A number that the player types. A tap opens the on-screen keyboard, and Enter hands its text back.
class AbstractInputFieldScript : public UIButtonsScript {
public:
    static constexpr const char* KeyboardWay = "Prefabs/NumericKeyboard";

    // The label of a field from the kit, unless InitTextField is called at creation.
    Ref<Label> Text;

    // Only stored: the keyboard's own limit applies.
    float MaxContainedCharacters = 0;

    const std::string& GetTextString() const { return Text->GetText(); }

protected:
    void InitTextField(Label& text) { Text = text; }
    void InitMaxContainedCharacters(float count) { MaxContainedCharacters = count; }

    void OnEnable() override;
    void OnDisable() override;
    void MouseDown() override { Consume(); }
    void MouseUp() override;

    // Primes the keyboard that has just opened: with the field's text, unless overridden.
    virtual void StartGetSymbols();

    // Checks what was typed, keeps it within the field's limits and shows it.
    virtual void StopGetSymbols_GetStringFromKeyboard(const std::string& newText) = 0;

private:
    void TakeTyped(const std::string& newText);
    void StopListening();

    Ref<Node> keyboard_;  // While this field waits for it.
};

// Tests of typed text. A number too large for its type throws.
struct InputException {
    static std::string IfStringVoidReturn0(const std::string& text);
    static bool IsDoubleFormat(const std::string& text);
    static bool IsInt32Format(const std::string& text);
};

// The number in a text that has passed its test.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

}  // namespace parapet
