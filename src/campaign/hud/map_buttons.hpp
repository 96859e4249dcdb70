#pragma once

#include "campaign/hud/map_button.hpp"

namespace parapet {

// Switches between giving orders and raising crews.
class ChangeRegionsModeButtonScript final : public UniqueMapButton<ChangeRegionsModeButtonScript> {
public:
    void ShowMode();

private:
    void Clicked() override;
};

class CampainPauseButtonScript final : public UniqueMapButton<CampainPauseButtonScript> {
    void Clicked() override;
};

// Takes End Round's place while the chosen region has orders, and cancels them.
class ButtonAbortTransitionScript final : public MapButtonScript {
public:
    static void SetActive(bool isActive);

private:
    void Clicked() override;
};

// How far inside the view's side edge a corner button stands, as a share of half the view's width.
inline constexpr float kRoundButtonInset = 0.1366f;  // End Round and the mode button
inline constexpr float kTurnButtonInset = 0.1333f;   // the abort button and the computer's end-turn button

// A round button in a bottom corner of the view: `side` is -1 for the left one and 1 for the right.
void CornerButtonBody(Node& node, float side, float inset, std::string_view sprite);

// Adds the three buttons above, and End Round, to the HUD's root.
void BuildMapButtons(Node& hud);

}  // namespace parapet
