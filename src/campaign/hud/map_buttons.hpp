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

// A round button in a bottom corner of the view: `side` is -1 for the left one and 1 for the right.
void CornerButtonBody(Node& node, float side, std::string_view sprite);

// Adds the three buttons above, and End Round, to the HUD's root.
void BuildMapButtons(Node& hud);

}  // namespace parapet
