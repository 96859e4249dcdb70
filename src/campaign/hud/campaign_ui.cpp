/*
 * Holds the state that the map's HUD shares, namely the mode and the chosen region, and carries
 * out what has to follow when either changes. It also fits the HUD's root to the main camera, and
 * switches time and the input mask for windows and turns. The state is static and outlasts the
 * scene, which is why the mode is put back to Battle on destruction.
 */
#include "campaign/hud/campaign_ui.hpp"

#include "campaign/hud/campaign_camera.hpp"
#include "campaign/hud/crews_panel.hpp"
#include "campaign/hud/map_buttons.hpp"
#include "campaign/map/region.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/orders/defences_panel.hpp"
#include "campaign/orders/marks_panel.hpp"
#include "campaign/orders/transfer_window.hpp"
#include "campaign/production/craft_window.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/prefabs.hpp"
#include "state/campaign_data.hpp"

namespace parapet {

using Mode = CampainUIScript::CurrentPlayerInteractionWithRegionsMode;

void CampainUIScript::OnCreate() {
    TR = Self();
    // The HUD's builder attaches this script before it adds TurnControls, so this relies on
    // creation running after the build.
    TurnControls = Self().Find("TurnControls");
}

void CampainUIScript::OnStart() {
    if (RegionsControllerScript::IsTutorial())
        Prefabs::Make(kTutorialTemplate, &Self());
}

void CampainUIScript::OnDestroy() {
    _CurrentPlayerInteractionWithRegionsMode = Mode::Battle;
}

float CampainUIScript::HalfWidth() {
    // Uses the default size, not the current zoom, because the root's scale makes up for zooming.
    // At an aspect of 16:9 this gives 16.
    return CampainCameraScript::DefaultCameraSize * Screen::Aspect();
}

void CampainUIScript::MoveUIToCameraPos() {
    TR->SetPosition(Vec2(Camera::Main().Position()));
}

void CampainUIScript::ResizeUIToCameraScale() {
    // A camera size of 18 gives a scale of 2, so the HUD keeps its size on the screen.
    TR->SetLocalScale(Camera::Main().Size() / CampainCameraScript::DefaultCameraSize);
}

bool CampainUIScript::IsCraftMode() {
    return _CurrentPlayerInteractionWithRegionsMode == Mode::Craft;
}

void CampainUIScript::SwitchCurrentPlayerInteractionWithRegionsMode() {
    // Has to be read before the mode flips, since the old mode decides whose region was in use.
    const Ref<RegionScript> inUse =
        IsCraftMode() ? CraftControllerScript::CurrentRegion : TransferCrewControllerScript::Sender;
    _CurrentPlayerInteractionWithRegionsMode = IsCraftMode() ? Mode::Battle : Mode::Craft;

    // From here on the new mode is in force, and the button, the region and the refresh all see
    // it.
    ChangeRegionsModeButtonScript::This->ShowMode();
    CraftMode_AddNewCrewsButtonScript::SetActive(IsCraftMode());
    if (ChoosedRegion && inUse)
        inUse->PlayerInteractionWithRegionsModeSwitchedWhenIWasCHoosed();
    RegionsControllerScript::RefreshRegions();
}

void CampainUIScript::SetChoosedRegion(RegionScript& region) {
    // Choosing the same region again does not tell it that another was selected.
    if (ChoosedRegion && ChoosedRegion != &region)
        ChoosedRegion->AnotherRegionSelected();
    ChoosedRegion = region;
}

void CampainUIScript::ResetChoosedRegion() {
    // The region is told while it is still the chosen one; only then are the references cleared.
    if (ChoosedRegion)
        ChoosedRegion->AnotherRegionSelected();
    ChoosedRegion = nullptr;
    CraftControllerScript::CurrentRegion = nullptr;
    TransferCrewControllerScript::ResetTransferData();

    // The panels are closed even when no region was chosen.
    AddMarkPanelScript::SomeRegionChoosed(nullptr);
    RegionCrewsInfoPanelScript::ClosePanel();
    Trenches_Mines_Marks_PanelScript::ClosePanel_DeactInputCollider();
}

void CampainUIScript::ChangeInputCollidersLayer(RegionTag newAttackersTag) {
    const bool isPlayers = newAttackersTag == CampainDataScript::PlayerRegionTag;
    InputControllerScript::ChangeInputCollidersMask(isPlayers ? InputControllerScript::NormalMask
                                                              : InputControllerScript::ModalMask);
}

void CampainUIScript::OpenWindow(Node& window) {
    window.SetActive(true);
    Time::SetScale(0);
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::ModalMask);
}

void CampainUIScript::CloseWindow(Node& window) {
    // Puts back fixed values, not those from before the opening, so closing one window also ends
    // the pause for any other that is still open.
    window.SetActive(false);
    Time::SetScale(1);
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::NormalMask);
}

}  // namespace parapet
