#pragma once

#include "foundation/widgets/button.hpp"

namespace parapet {

// Shows the time left of a reload as a shadow that a clock's hand sweeps off the button.
class GS_ControlPanelSquareClocksScript final : public Script {
public:
    void Enable(float time);

private:
    Routine CountDown(float time);
};

// A button of the control bar, which sleeps while it reloads. Its parts are its "UnlockedStateObjects".
class ControlButtonScript : public ButtonScript {
protected:
    void OnCreate() override;

    Node& UnlockedStateObjects() const { return Self().Find("UnlockedStateObjects"); }
    // Starts the button's square clock, its _GS_ControlPanelSquareClocksScript.
    void StartClock(float time) const;

    // A button that is ready shows its frame and takes presses.
    void SetReady(bool isReady);

    // Puts the button to sleep under a shade, and fades that out.
    Routine FadeShade(float time);
};

// Gives `button` its collider and its "UnlockedStateObjects", with a "Text" for a number.
void DressControlButton(Node& button, Sprite icon, Color frame);

// An empty socket with a lock, for a kind that cannot be used yet.
void DressLockedControlButton(Node& socket, Sprite icon);

// The place of a button on the bar, counted from its left end or, if negative, from its right end.
Vec2 ControlButtonPlace(int column);

}  // namespace parapet
