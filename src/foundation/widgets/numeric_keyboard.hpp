#pragma once

#include "foundation/widgets/button.hpp"

namespace parapet {

// The on-screen keyboard. It spans the bottom of the view and keeps all presses from what lies behind it.
class NumericKeyboardControllerScript final : public PressBlockerScript {
public:
    static constexpr int MaxNumbersAvaliable = 9;

    static inline Ref<Node> TR;
    static inline Ref<Label> InputtedText;
    static inline bool IsFloatEnabled = false;

    static void InitStartString(std::string_view newString);
    static void FloatInputEnabled() { IsFloatEnabled = true; }

    static void NumericKeyPressed(const std::string& keyValue);
    static void DotKeyPressed();
    static void BackspacePressed();
    static void EnterPressed();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FitToView();
};

class KeyboardButtonScript : public UIChangeColorWhilePressedButtonScript {
protected:
    virtual void SendCommandToKeyboard() = 0;

private:
    void MouseDown() override;
    void MouseUp() override;
};

// Types the name of its node.
class NumericKeyScript final : public KeyboardButtonScript {
    void SendCommandToKeyboard() override { NumericKeyboardControllerScript::NumericKeyPressed(Self().Name()); }
};

class DotKeyScript final : public KeyboardButtonScript {
    void SendCommandToKeyboard() override { NumericKeyboardControllerScript::DotKeyPressed(); }
};

class BackspaceKeyScript final : public KeyboardButtonScript {
    void SendCommandToKeyboard() override { NumericKeyboardControllerScript::BackspacePressed(); }
};

class EnterKeyScript final : public KeyboardButtonScript {
    void SendCommandToKeyboard() override { NumericKeyboardControllerScript::EnterPressed(); }
};

}  // namespace parapet
