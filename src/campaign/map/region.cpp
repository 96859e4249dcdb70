/*
 * Turns taps on a region into choices, orders and scouting, and paints the result. MouseUp sorts
 * each tap by owner and mode, and the handlers compare it with the one chosen region that
 * CampainUIScript holds. In battle mode, choosing an own region sets its neighbours blinking, and
 * AnotherRegionSelected undoes that when the choice moves on. The region keeps no record of its
 * own but reaches it through its index in RegionsControllerScript.
 */
#include "campaign/map/region.hpp"

#include <cmath>

#include "campaign/hud/campaign_camera.hpp"
#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/crews_panel.hpp"
#include "campaign/hud/top_panel.hpp"
#include "campaign/map/crew_data.hpp"
#include "campaign/map/map_prefabs.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/orders/defences_panel.hpp"
#include "campaign/orders/marks_panel.hpp"
#include "campaign/orders/order_rules.hpp"
#include "campaign/orders/transfer_window.hpp"
#include "campaign/production/craft_window.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/input/input_controller.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

// The camera's drag area is always the first hit, so any later place means that something covers the region.
constexpr int kUncoveredHit = 1;
constexpr float kChosenShade = 0.5f;
constexpr float kBlinkLightness = 0.5f;

}  // namespace

// The index is the node's place among its siblings, so the children of the regions prefab can't be
// reordered without attaching each face to another region's record.
RegionData& RegionScript::Data() const {
    return RegionsControllerScript::Regions[Index()];
}

void RegionScript::Refresh() const {
    RegionsControllerScript::CrewDataScripts[Index()]->Refresh();
}

void RegionScript::ShowOwnerAndMark() {
    Paint(StartColor());
    SetMarkState(Data()._MarkState);
}

// The record is written first, so the mark is kept there even when no label is shown. The old
// label goes before a new one is made, or marks would pile up on the region.
void RegionScript::SetMarkState(MarkState newMarkState) {
    Data()._MarkState = newMarkState;
    if (markLabel_)
        markLabel_->Destroy();
    if (newMarkState == MarkState::None)
        return;
    markLabel_ = Prefabs::Make(MapPrefabs::MarkLabel, &Self().Find("ForMarkLabel"));
    markLabel_->SetTint(AddMarkPanelScript::MarkColor(newMarkState));
}

void RegionScript::MouseUp() {
    // A touch that moved the camera is a drag, not a tap.
    if (CampainCameraScript::IsCameraWasMovedDuringCurrentOrLastMouseTouch() ||
        InputControllerScript::ColliderID[kUncoveredHit] != Col->Id())
        return;

    if (Data().Tag() != CampainDataScript::PlayerRegionTag)
        EnemyRegionTapped();
    else if (CampainUIScript::IsCraftMode())
        OwnRegionTappedInCraftMode();
    else
        OwnRegionTappedInBattleMode();
}

// The order of the tests matters. A second tap clears the choice, and a tap next to a chosen
// region of the same side opens the transfer window. Only then is encirclement checked, so a
// region cut off without an officer can be picked as a destination but not chosen as a sender.
void RegionScript::OwnRegionTappedInBattleMode() {
    const RegionScript* neighbour = ChosenNeighbour();
    if (IsChosen())
        CampainUIScript::ResetChoosedRegion();
    else if (neighbour && neighbour->Data().Owner() == Data().Owner())
        TransferCrewControllerScript::ActivateTransferWindow(*this);
    else if (Data().EncircledState != IsEncircled::Absolutely)
        PlayerRegionChoosedInTransferMode();
}

// Crews aren't moved in this mode, so tapping a neighbour of the chosen region simply chooses that
// neighbour.
void RegionScript::OwnRegionTappedInCraftMode() {
    if (IsChosen())
        CampainUIScript::ResetChoosedRegion();
    else if (Data().EncircledState != IsEncircled::Absolutely)
        PlayerRegionChoosedInCraftMode();
}

void RegionScript::EnemyRegionTapped() {
    // The first tap chooses an enemy region and the second scouts it. Only a successful
    // Reconnoitre changes the panels, but the choice is cleared either way.
    if (IsChosen()) {
        if (Reconnoitre(Data(), CampainDataScript::PlayerRecord())) {
            InventoryTopPanelInfoScript::UpdateAllTexts();
            Refresh();
        }
        CampainUIScript::ResetChoosedRegion();
        return;
    }

    const RegionScript* neighbour = ChosenNeighbour();
    // An own region next door was chosen, so in battle mode this tap names the target of its
    // crews.
    if (neighbour && neighbour->Data().Owner() != Data().Owner() && !CampainUIScript::IsCraftMode()) {
        TransferCrewControllerScript::ActivateTransferWindow(*this);
        return;
    }
    // The earlier choice was elsewhere, if there was one, so its unfinished transfer and its
    // panels are put away first.
    if (!neighbour) {
        TransferCrewControllerScript::ResetTransferData();
        Trenches_Mines_Marks_PanelScript::ClosePanel_DeactInputCollider();
        RegionCrewsInfoPanelScript::ClosePanel();
    }
    Choose();
}

bool RegionScript::IsChosen() const {
    return CampainUIScript::ChoosedRegion == this;
}

// Null both when nothing is chosen and when the chosen region doesn't touch this one.
RegionScript* RegionScript::ChosenNeighbour() const {
    RegionScript* chosen = CampainUIScript::ChoosedRegion.Get();
    return chosen && Data().Touches(chosen->Index()) ? chosen : nullptr;
}

void RegionScript::Choose() {
    CampainUIScript::SetChoosedRegion(*this);
    AddMarkPanelScript::SomeRegionChoosed(this);
    // The shade must follow any signal from a region next door, because NeighbourSelected paints
    // the plain colour back.
    Paint(StartColor().Shaded(kChosenShade));
}

void RegionScript::PlayerRegionChoosedInTransferMode() {
    Choose();
    SendInfoToNeighbours(true);
    TransferCrewControllerScript::SetRegionSenderData(*this);
    RegionCrewsInfoPanelScript::OpenPanel(Data().CrewData);
    Trenches_Mines_Marks_PanelScript::OpenPanel_ActInputCollider_ChangeText(Data());
}

void RegionScript::PlayerRegionChoosedInCraftMode() {
    Choose();
    RegionCrewsInfoPanelScript::OpenPanel(Data().ProducingCrewsOnTheNextRound);
    CraftControllerScript::CurrentRegion = this;
}

// Reads the mode after it has changed. Entering craft mode has to take back what transfer mode set
// up: the blinking neighbours, the defences panel and the sender's data. Going back only has to
// clear the craft window's region.
void RegionScript::PlayerInteractionWithRegionsModeSwitchedWhenIWasCHoosed() {
    if (CampainUIScript::IsCraftMode()) {
        PlayerRegionChoosedInCraftMode();
        SendInfoToNeighbours(false);
        Trenches_Mines_Marks_PanelScript::ClosePanel_DeactInputCollider();
        TransferCrewControllerScript::ResetTransferData();
    } else {
        PlayerRegionChoosedInTransferMode();
        CraftControllerScript::CurrentRegion = nullptr;
    }
}

void RegionScript::AnotherRegionSelected() {
    SendInfoToNeighbours(false);
    Paint(StartColor());
}

// Goes by side, not country, so both fronts share the same two colours.
Color RegionScript::StartColor() const {
    return Data().Owner() == Side::Left ? CampainDataScript::BritianRegionColor
                                        : CampainDataScript::GermanRegionColor;
}

void RegionScript::Paint(Color color) {
    Self().Get<SpriteRenderer>().SetColor(color);
}

void RegionScript::SendInfoToNeighbours(bool isSelected) {
    for (const int neighbour : Data().ConnectedRegionsIndexes)
        RegionsControllerScript::RegionScripts[neighbour]->NeighbourSelected(isSelected);
}

void RegionScript::NeighbourSelected(bool isSelected) {
    // A blink that kept running would paint over the plain colour in the next frame, and a second
    // signal would start another beside it.
    StopAllRoutines();
    Paint(StartColor());
    if (isSelected)
        StartRoutine(StartBlink());
}

// One second towards the light and one second back.
Routine RegionScript::StartBlink() {
    // The phase runs from 0 to 2 and the share of white follows it: 0 at phase 0, 0.25 at 0.5, 0.5
    // at 1, and back to 0 at 2. fmod carries the overshoot into the next round. The loop has no
    // end of its own and runs until StopAllRoutines.
    for (float phase = 0;; phase = std::fmod(phase + Time::Delta(), 2.f)) {
        Paint(Lerp(StartColor(), kWhite, kBlinkLightness * (1 - std::abs(phase - 1))));
        co_await NextFrame{};
    }
}

}  // namespace parapet
