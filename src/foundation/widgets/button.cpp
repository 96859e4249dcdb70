#include "foundation/widgets/button.hpp"

#include "foundation/bus/messenger.hpp"

namespace parapet {

void UIButtonsScript::AddListener() {
    RemoveListener();
    if (!Col)
        Col = Self().Get<Collider>();
    listeningTo_ = Col->Id();
    MessengerInt<bool>::AddListener(listeningTo_, this, &UIButtonsScript::OnClick);
}

void UIButtonsScript::RemoveListener() {
    if (listeningTo_)
        MessengerInt<bool>::RemoveListener(std::exchange(listeningTo_, 0), this, &UIButtonsScript::OnClick);
}

void UIButtonsScript::OnClick(bool isFingerUp) {
    if (isFingerUp) {
        MouseUp();
        IsGetMouseDown = false;
    } else {
        IsGetMouseDown = true;
        MouseDown();
    }
}

void UIChangeColorWhilePressedButtonScript::InitColors(SpriteRenderer& sprite) {
    SR = sprite;
    SetNormalColor(sprite.GetColor());
}

void UIChangeColorWhilePressedButtonScript::SetNormalColor(Color color) {
    constexpr float kPressedShade = 0.7f;
    if (!SR)
        SR = Self().Get<SpriteRenderer>();
    NotPressedButtonColor = color;
    PressedButtonColor = color.Shaded(kPressedShade).WithAlpha(1);
    SR->SetColor(color);
}

void UIChangeColorWhilePressedButtonScript::OnEnable() {
    AddListener();
    if (!SR)
        InitColors(Self().Get<SpriteRenderer>());
    SR->SetColor(NotPressedButtonColor);
}

void UIChangeColorWhilePressedButtonScript::MouseDown() {
    if (!IsRunning(tint_))
        tint_ = StartRoutine(TintWhilePressed());
}

Routine UIChangeColorWhilePressedButtonScript::TintWhilePressed() {
    const Color before = SR->GetColor();
    const Color pressed = PressedButtonColor;
    SR->SetColor(pressed);
    while (!InputControllerScript::MouseOrTouchUpCurrentState)
        co_await NextFrame{};
    // A colour that the click itself has given the button stays.
    if (SR->GetColor() == pressed)
        SR->SetColor(before);
}

void ButtonScript::MouseUp() {
    if (IsGetMouseDown)
        Clicked();
}

}  // namespace parapet
