#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "foundation/widgets/button.hpp"

namespace parapet {

// A button of the map's screens. It keeps its presses from whatever lies behind it.
class MapButtonScript : public ButtonScript {
public:
    explicit MapButtonScript(std::function<void()> action = {}) : action_(std::move(action)) {}

    // In place of the usual shade, for a button that a finger all but covers.
    void SetPressedShade(float shade) { pressedShade_ = shade; }

    // In place of the usual shade, for a button too dark to darken.
    void SetPressedColor(Color color) { pressedColor_ = color; }

protected:
    void Clicked() override { action_(); }

private:
    void MouseDown() final {
        Consume();
        if (pressedShade_)
            PressedButtonColor = NotPressedButtonColor.Shaded(*pressedShade_);
        else if (pressedColor_)
            PressedButtonColor = *pressedColor_;
        ButtonScript::MouseDown();
    }

    void MouseUp() final {
        Consume();
        ButtonScript::MouseUp();
    }

    std::function<void()> action_;
    std::optional<float> pressedShade_;
    std::optional<Color> pressedColor_;
};

// A map button of which there is one, for other scripts to find once it has been shown.
template <class Button>
class UniqueMapButton : public MapButtonScript {
public:
    static inline Ref<Button> This;

protected:
    void OnCreate() override { This = static_cast<Button*>(this); }
};

}  // namespace parapet
