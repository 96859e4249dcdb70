#pragma once

#include "campaign/hud/pan_zoom_camera.hpp"

namespace parapet {

// The map's camera. It keeps the HUD in front of it, and also shows the upgrade menu.
class CampainCameraScript final : public PanZoomCameraScript {
public:
    static constexpr float DefaultCameraSize = 9;

    static inline Ref<CampainCameraScript> This;

    CampainCameraScript();

    static bool IsCameraWasMovedDuringCurrentOrLastMouseTouch() { return This->WasMoved(); }

    // Which input mask lets the view be dragged.
    struct ChangeCameraLayer {
        static void SetDefaultLayer();
        static void SetFreezeTimeLayer();
    };

    // The menu has limits and a zoom of its own; closing it brings the map's view back as it was.
    static void UpgradeMenuOpened(const Rect& menuBorders);
    static void UpgradeMenuClosed();

private:
    void OnCreate() override;
    void OnStart() override;
    void ViewChanged() override;
    bool IsMultitouchSupportedInCurrentWindow() const override;

    void SetTopLeftAndDownRightBordersByMap();

    static inline float upgradeMenuSize_ = 12.5f;
    Vec2 mapPosition_;
    float mapSize_ = DefaultCameraSize;
};

void BuildCampaignCamera(Node& root);

}  // namespace parapet
