#pragma once

#include "campaign/hud/pan_zoom_camera.hpp"

namespace parapet {

// The endless battle's upgrade menu. It lies far from the field and has a camera of its own, which is the main
// one while the menu is shown. It keeps its view from one opening to the next.
class GS_AM_UpgradeMenuControllerScript final : public Script {
public:
    static inline Ref<GS_AM_UpgradeMenuControllerScript> THIS;

    static void InstantiateOrOpenMe();
    static void CloseWindow();

private:
    void OnCreate() override { THIS = this; }
    void OnEnable() override;
    void UpdateMoneyText();
};

// Keeps the menu's "UI" in front of it.
class GS_AM_UpgradeMenuCameraScript final : public PanZoomCameraScript {
public:
    GS_AM_UpgradeMenuCameraScript() : PanZoomCameraScript(5, 25, 5) {}

private:
    void OnStart() override;
    void ViewChanged() override;
};

// In the battle's pause menu.
class GS_AM_OpenUpgradeMenuButtonScript final : public ButtonScript {
public:
    static void InstantiateMe();

private:
    void Clicked() override { GS_AM_UpgradeMenuControllerScript::InstantiateOrOpenMe(); }
};

void RegisterBattleUpgradeMenuPrefabs();

}  // namespace parapet
