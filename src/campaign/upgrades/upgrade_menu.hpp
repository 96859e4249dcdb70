#pragma once

#include "campaign/hud/map_button.hpp"
#include "foundation/widgets/screen_anchor.hpp"

namespace parapet {

// The campaign's upgrade menu. It lies over the map and borrows the map's camera.
class CampainUpgradeMenuControllerScript final : public Script {
public:
    static constexpr const char* kCloseButtonTemplate =
        "Prefabs/CampainPrefabs/UpgradeMenuPrefabs/UpgradeMenuCloseButton";
    static constexpr const char* kWindowTemplate =
        "Prefabs/CampainPrefabs/UpgradeMenuPrefabs/WindowUnlockSomething";

    static inline Ref<CampainUpgradeMenuControllerScript> THIS;

    static void OpenWindow();
    static void CloseWindow();

    // Holds the sheet and the hexagons.
    static Node& Root() { return THIS->Self().Find("Root"); }

    // Shows the player's money and the upgrades left in this turn.
    static void UpdateValues();

private:
    void OnCreate() override { THIS = this; }
};

class UM_OpenUpgrademenuButtonScript final : public MapButtonScript, public IEditPositionByScreenSize {
public:
    static inline Ref<Node> TR;

private:
    void OnCreate() override;
    void Clicked() override { CampainUpgradeMenuControllerScript::OpenWindow(); }
};

// Made anew at each opening, over the button that opened the menu.
class UM_CloseUpgradeMenuButtonScript final : public MapButtonScript {
public:
    static inline Ref<Node> TR;

private:
    void OnCreate() override { TR = Self(); }
    void Clicked() override;
};

// The hexagon from which all others are reached, once the menu has been opened.
struct UMH_UnlockIntellegenceScript {
    static inline Ref<Node> TR;
};

void BuildUpgradeMenu(Node& root);

// The open button and the menu's labels.
void BuildUpgradeMenuHud(Node& hud);

void RegisterUpgradeMenuPrefabs();

}  // namespace parapet
