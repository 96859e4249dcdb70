#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// The map's pause menu, with the date, the difficulty and each side's territory.
class CPM_PauseMenuControllerScript final : public Script {
public:
    static inline Ref<CPM_PauseMenuControllerScript> THIS;

    // The menu itself, hidden while the game goes on.
    static Node& Panel() { return THIS->Self().Child(0); }

    static void OpenMenu();
    static void CloseMenu();

private:
    void OnCreate() override { THIS = this; }

    int inputMaskIndexBeforeWindowEnabled_ = 0;
};

// The regions that each side holds, as two numbers and a bar.
class TerritoryCounterScript final : public Script {
public:
    static inline Ref<Node> TR;

private:
    void OnEnable() override;
};

// The month that the open campaign has reached, which the menu's date shows (CPM_DateControllerScript).
std::string CurrentCampaignDate();

void BuildPauseMenu(Node& hud);

}  // namespace parapet
