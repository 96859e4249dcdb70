#include "foundation/widgets/input_field.hpp"

#include <charconv>
#include <optional>

#include "engine/graphics/camera.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/widgets/numeric_keyboard.hpp"

namespace parapet {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument || end != text.data() + text.size())
        return {};
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("the number is too large: " + std::string(text));
    return value;
}

template <class Number>
Number Parse(std::string_view text) {
    const std::optional<Number> value = TryParse<Number>(text);
    if (!value)
        throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    return *value;
}

}  // namespace

void AbstractInputFieldScript::OnEnable() {
    AddListener();
    if (!Text)
        InitTextField(Self().Find("Text").Get<Label>());
}

void AbstractInputFieldScript::OnDisable() {
    RemoveListener();
    if (keyboard_) {
        keyboard_->Destroy();
        StopListening();
    }
}

void AbstractInputFieldScript::MouseUp() {
    constexpr float kDistance = 0.05f;
    Consume();
    if (!IsGetMouseDown)
        return;
    keyboard_ = Prefabs::Make(KeyboardWay, nullptr, Camera::Main().Position() + Vec3{0, 0, kDistance});
    Messenger<std::string>::AddListener(GameEvent::WAIT_KEYBOARD_VALUE, this,
                                        &AbstractInputFieldScript::TakeTyped);
    StartGetSymbols();
}

void AbstractInputFieldScript::StartGetSymbols() {
    NumericKeyboardControllerScript::InitStartString(GetTextString());
}

void AbstractInputFieldScript::TakeTyped(const std::string& newText) {
    StopListening();
    StopGetSymbols_GetStringFromKeyboard(newText);
}

void AbstractInputFieldScript::StopListening() {
    keyboard_ = nullptr;
    Messenger<std::string>::RemoveListener(GameEvent::WAIT_KEYBOARD_VALUE, this,
                                           &AbstractInputFieldScript::TakeTyped);
}

std::string InputException::IfStringVoidReturn0(const std::string& text) {
    return IsInt32Format(text) ? text : "0";
}

bool InputException::IsDoubleFormat(const std::string& text) {
    return TryParse<double>(text).has_value();
}

bool InputException::IsInt32Format(const std::string& text) {
    return TryParse<int>(text).has_value();
}

int ParseInt(std::string_view text) {
    return Parse<int>(text);
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace parapet
