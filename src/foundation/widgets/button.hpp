#pragma once

#include "engine/graphics/label.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scripts/script.hpp"
#include "foundation/input/input_controller.hpp"

namespace parapet {

// The base of everything that can be pressed. An override of OnEnable or OnDisable calls this class's.
class UIButtonsScript : public Script {
public:
    // The node's own collider, unless another is set at creation.
    Ref<Collider> Col;

    // A press has arrived and its release not yet. A release should act only while this holds.
    bool IsGetMouseDown = false;

protected:
    void OnEnable() override { AddListener(); }
    void OnDisable() override { RemoveListener(); }

    void AddListener();
    void RemoveListener();

    virtual void MouseDown() = 0;
    virtual void MouseUp() = 0;

    // Keeps the press or release being handled from whatever lies behind.
    static void Consume() { InputControllerScript::SetDontSendCurrentClickInfoToCollidersInCurrentFrame(); }

private:
    void OnClick(bool isFingerUp);

    int listeningTo_ = 0;
};

// A button that is darker from its press until the pointer is up, wherever that happens.
class UIChangeColorWhilePressedButtonScript : public UIButtonsScript {
public:
    // The node's own sprite and its colour, unless InitColors is called at creation.
    Ref<SpriteRenderer> SR;
    Color NotPressedButtonColor;
    Color PressedButtonColor;

protected:
    // Takes `sprite` as the one to tint, and its colour as the normal one.
    void InitColors(SpriteRenderer& sprite);

    // Paints the button, now and whenever it is enabled.
    void SetNormalColor(Color color);

    void OnEnable() override;
    void MouseDown() override;

private:
    Routine TintWhilePressed();

    RoutineId tint_{};
};

// The usual button: it acts on a release that follows its own press.
class ButtonScript : public UIChangeColorWhilePressedButtonScript {
public:
    // The label of a button from the kit.
    Label& Caption() const { return Self().Find("Text").Get<Label>(); }

protected:
    virtual void Clicked() = 0;
    void MouseUp() override;
};

// A button whose whole job is one call.
class ActionButtonScript final : public ButtonScript {
public:
    explicit ActionButtonScript(std::function<void()> action) : action_(std::move(action)) {}

private:
    void Clicked() override { action_(); }

    std::function<void()> action_;
};

// Swallows every press and release that reaches it.
class PressBlockerScript : public UIButtonsScript {
protected:
    void MouseDown() override { Consume(); }
    void MouseUp() override { Consume(); }
};

}  // namespace parapet
