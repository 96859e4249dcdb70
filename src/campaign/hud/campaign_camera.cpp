/*
 * Lets one pan-and-zoom camera serve both the map and the upgrade menu by exchanging its borders,
 * its largest size and its view. Opening the menu stores the map's view; closing it stores the
 * menu's zoom and restores the map. A changed view is passed on to the HUD's root, which moves and
 * scales with it. The static functions work through This, so they need the camera to have been
 * created.
 */
#include "campaign/hud/campaign_camera.hpp"

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/map/atlas_scenery.hpp"
#include "campaign/map/regions_controller.hpp"
#include "engine/graphics/camera.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

// Sizes are half the height of the view: 9 shows 18 units from top to bottom, and 30 shows 60.
constexpr float kMapMaximalSize = 30;
constexpr float kUpgradeMenuMaximalSize = 15;
constexpr Vec2 kEastStart{65.58669f, 42.95578f};

}  // namespace

CampainCameraScript::CampainCameraScript()
    : PanZoomCameraScript(DefaultCameraSize, kMapMaximalSize, DefaultCameraSize) {}

void CampainCameraScript::OnCreate() {
    PanZoomCameraScript::OnCreate();
    This = this;
}

void CampainCameraScript::OnStart() {
    // The borders are the bounds of the first sprite under OtherCountriesTR, so the map's scenery
    // must exist by now.
    SetTopLeftAndDownRightBordersByMap();
    if (CampainDataScript::CurrentCampainName == Front::East)
        SetView(kEastStart, MaximalCameraOrthSize);
}

void CampainCameraScript::SetTopLeftAndDownRightBordersByMap() {
    TopLeftAndDownRightBorders =
        RegionsControllerScript::OtherCountriesTR->Child(0).Get<SpriteRenderer>().Bounds();
}

void CampainCameraScript::ViewChanged() {
    CampainUIScript::MoveUIToCameraPos();
    CampainUIScript::ResizeUIToCameraScale();
}

// A pinch works wherever a drag does.
bool CampainCameraScript::IsMultitouchSupportedInCurrentWindow() const {
    // ChangeCameraLayer moves this collider between layers, so the answer changes with it as well
    // as with the input's current layer.
    return Col->Self().Layer() == InputControllerScript::CurrentInputLayer();
}

void CampainCameraScript::ChangeCameraLayer::SetDefaultLayer() {
    This->Col->Self().SetLayer(Layers::InputColliders);
}

void CampainCameraScript::ChangeCameraLayer::SetFreezeTimeLayer() {
    This->Col->Self().SetLayer(Layers::FreezeTimeInputColliders);
}

void CampainCameraScript::UpgradeMenuOpened(const Rect& menuBorders) {
    // Place and size are stored before SetView replaces them, and the new limits are set before
    // the new view.
    This->mapPosition_ = This->Self().Position();
    This->mapSize_ = This->Size();
    This->MaximalCameraOrthSize = kUpgradeMenuMaximalSize;
    This->TopLeftAndDownRightBorders = menuBorders;
    This->SetView(This->mapPosition_, upgradeMenuSize_);
}

void CampainCameraScript::UpgradeMenuClosed() {
    // Read while the menu's view is still up. Being static, the size also outlasts this camera;
    // the first opening uses 12.5.
    upgradeMenuSize_ = This->Size();
    This->MaximalCameraOrthSize = kMapMaximalSize;
    This->SetTopLeftAndDownRightBordersByMap();
    This->SetView(This->mapPosition_, This->mapSize_);
}

void BuildCampaignCamera(Node& root) {
    root.SetZ(HudDepth::Camera).Attach<Camera>(CampainCameraScript::DefaultCameraSize, kSeaColor);
    // The depth is relative to the camera: -9.9 less -10 puts the collider 0.1 from it.
    AddDragCollider(root, Layers::InputColliders, HudDepth::DragArea - HudDepth::Camera);
    root.Attach<CampainCameraScript>();
}

}  // namespace parapet
