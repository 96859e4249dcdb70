#include "foundation/widgets/numeric_keyboard.hpp"

#include "engine/graphics/camera.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"

namespace parapet {

void NumericKeyboardControllerScript::OnEnable() {
    Self().ForEach([](Node& node) { node.SetLayer(InputControllerScript::CurrentInputLayer()); });
    TR = Self();
    InputtedText = Self().Find("InputtedValue/Text").Get<Label>();
    Col = Self().Find("Background").Get<Collider>();
    AddListener();
    FitToView();
}

void NumericKeyboardControllerScript::OnDisable() {
    RemoveListener();
    IsFloatEnabled = false;
}

void NumericKeyboardControllerScript::FitToView() {
    const SpriteRenderer& tray = Self().Find("Tray").Get<SpriteRenderer>();
    const Rect view = Camera::Main().View();
    Self().SetLocalScale(Self().LocalScale() * (view.Size().x / tray.Bounds().Size().x));
    Self().Move({0, view.Min.y - tray.Bounds().Min.y});
}

void NumericKeyboardControllerScript::InitStartString(std::string_view newString) {
    InputtedText->SetText(newString);
}

void NumericKeyboardControllerScript::NumericKeyPressed(const std::string& keyValue) {
    const std::string& typed = InputtedText->GetText();
    if (typed.size() < MaxNumbersAvaliable)
        InputtedText->SetText(typed + keyValue);
}

void NumericKeyboardControllerScript::DotKeyPressed() {
    const std::string& typed = InputtedText->GetText();
    if (IsFloatEnabled && !typed.empty() && typed.find('.') == typed.npos)
        InputtedText->SetText(typed + ".");
}

void NumericKeyboardControllerScript::BackspacePressed() {
    const std::string& typed = InputtedText->GetText();
    if (!typed.empty())
        InputtedText->SetText(typed.substr(0, typed.size() - 1));
}

void NumericKeyboardControllerScript::EnterPressed() {
    // The keyboard blocks the whole screen, so it must go even if the field fails.
    TR->Destroy();
    Messenger<std::string>::Broadcast(GameEvent::WAIT_KEYBOARD_VALUE, InputtedText->GetText());
}

void KeyboardButtonScript::MouseDown() {
    Consume();
    UIChangeColorWhilePressedButtonScript::MouseDown();
}

void KeyboardButtonScript::MouseUp() {
    Consume();
    if (IsGetMouseDown)
        SendCommandToKeyboard();
}

}  // namespace parapet
