#pragma once

#include <string>

#include "foundation/ui/kit.hpp"
#include "foundation/widgets/screen_anchor.hpp"
#include "state/vocabulary.hpp"

// What the menu's windows have in common.
namespace parapet {

// Keeps its node at a share of the view's half width from the middle, however wide the view is.
class EdgeAnchorScript final : public Script, public IEditPositionByScreenSize {
public:
    // Where the buttons in a window's corners stand.
    static constexpr float kCorner = 0.92f;

    explicit EdgeAnchorScript(float share) : share_(share) {}

private:
    void OnEnable() override;

    float share_;
};

// Steps back out of a window: hides one object and shows another.
class BackButtonScript : public ButtonScript {
public:
    BackButtonScript(Node& shown, Node& hidden)
        : ActivatingGOBackButtonClicked(shown), DeactivatingGOBackButtonClicked(hidden) {}

protected:
    virtual void ButtonClicked() {}

private:
    void Clicked() final;

    Ref<Node> ActivatingGOBackButtonClicked;
    Ref<Node> DeactivatingGOBackButtonClicked;
};

// Asks for a rewarded video, and unlocks something once that has been watched.
class MM_WatchButtonToUnlockScript : public ButtonScript {
protected:
    virtual void RewardFunc() = 0;

private:
    void Clicked() final;
};

namespace menu {

// The line that a window's heading shares with its corner buttons.
inline constexpr float kTopRow = 7.85f;

// Dims the panorama and names the window.
void AddHeading(Node& window, const Text& title);

// The body of a button in the top left corner.
Node& AddBackButton(Node& parent);

ui::ButtonLook UnlockLook(Vec2 size);

const Text& CaptionOf(Front front);

}  // namespace menu
}  // namespace parapet
