// The campaign tutorial's steps on the map in Battle mode.

#include "campaign/hud/campaign_camera.hpp"
#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/crews_panel.hpp"
#include "campaign/map/region.hpp"
#include "campaign/orders/defences_panel.hpp"
#include "campaign/orders/transfer_window.hpp"
#include "foundation/texts/tutorial_texts.hpp"
#include "tutorial/campaign_tutorial.hpp"

namespace parapet {
namespace {

using Controller = TutorialCampainControllerScript;
using Texts = TutorialTexts::Campain;

constexpr float kAboveTransferWindow = 3.3f;

Node& DefencesPanel() {
    return Trenches_Mines_Marks_PanelScript::This->Self();
}

Node& DefencesWindow() {
    return AddMines_TrenchesWindowController::TR->Find("Window");
}

Node& TransferWindow() {
    return TransferCrewControllerScript::TR->Find("Window");
}

ByCrew<float> TransferKnobsX() {
    ByCrew<float> places;
    for (const CrewKind kind : kCrewKinds)
        places[kind] = TransferCrewControllerScript::_SliderTransferCrewScript[kind]->Self().LocalPosition().x;
    return places;
}

}  // namespace

Routine Controller::WaitForMoveCamera() {
    PrintNewMessage(Texts::MoveCameraMessage());
    while (!CampainCameraScript::IsCameraWasMovedDuringCurrentOrLastMouseTouch())
        co_await NextFrame{};
}

Routine Controller::WaitForResizeCamera() {
    PrintNewMessage(Texts::ResizeCameraMessage());
    for (const float size = CampainCameraScript::This->Size(); CampainCameraScript::This->Size() == size;)
        co_await NextFrame{};
}

// The region stays on offer until its trenches are dug.
Routine Controller::HighlightRegionForTap_WaitForTap(Ref<RegionScript> region) {
    Self().Find("Background").SetActive(true);
    PrintNewMessage(Texts::TapHighlightRegion());
    Offer(*region);
    while (CampainUIScript::ChoosedRegion != region)
        co_await NextFrame{};
}

Routine Controller::HighlightAddMinesTrenchesPanelAndCrewsPanel_WaitGetTouchToAddMinesTrenchesButton(
    Ref<RegionScript> region) {
    PrintNewMessage(Texts::AfterTapToRegionInfoAboutRegion());
    Lift(DefencesPanel(), ActiveElementsNewPosZ);
    Node& plus = AddMines_TrenchesToRegionButtonScript::This->Self();
    Allow(plus);
    while (!DefencesWindow().ActiveSelf()) {
        // A second tap on the region puts the panel away, and a third brings it back.
        Message().PointAt(CampainUIScript::ChoosedRegion ? plus : region->Self());
        co_await NextFrame{};
    }
    Forbid(plus);
}

// The trench steps find what they work on when they need it, instead of handing it on to the next step:
// trenches_MinesPanelScript is `DefencesPanel()`, addMines_TrenchesToRegionButtonScript the plus button of the
// step before, addTrenchesSliderScript the window's slider and okButtonAddMinesAndTrenchesScript its "Ok".
Routine Controller::WaitForMoveTrenchesSliderByUser(Ref<RegionScript> region) {
    Lower(region->Self());
    PrintNewMessage(Texts::AddTrenchesPointsText());
    HighlightWindow(DefencesWindow());
    co_await WaitForMove(AddTrenchesSliderScript::This->Self());
}

Routine Controller::WaitForOkButtonPress(Ref<RegionScript> region) {
    co_await WaitForOk(DefencesWindow());
    Lower(DefencesPanel());
    Forbid(region->Self());
    Forbid(AddTrenchesSliderScript::This->Col->Self());
}

Routine Controller::WaitForClickToTargetRegionToStartTransition(Ref<RegionScript> region) {
    Node& crewsPanel = RegionCrewsInfoPanelScript::This->Self();
    Lift(crewsPanel, ActiveElementsNewPosZ);
    PrintNewMessage(Texts::InfoCrewsDataRegion() + Texts::TapHighlightRegion());
    co_await WaitForTransferWindow(region);
    Lower(crewsPanel);
}

// From a region without crews no slider can move, and the step passes at once.
Routine Controller::WaitForMoveAnySliderInTransitWindow(Text message) {
    const auto& sliders = TransferCrewControllerScript::_SliderTransferCrewScript;
    PrintNewMessage(message(), kAboveTransferWindow);
    HighlightWindow(TransferWindow());
    for (const auto& slider : sliders) {
        Allow(slider->Col->Self());
        if (!Message().Target() && slider->Value() > 0)
            Message().PointAt(slider->Col->Self());
    }
    for (const ByCrew<float> start = TransferKnobsX(); Message().Target() && TransferKnobsX() == start;)
        co_await NextFrame{};
    for (const auto& slider : sliders)
        Forbid(slider->Col->Self());
}

Routine Controller::WaitForOkButtonPressInTransitWindow() {
    return WaitForOk(TransferWindow());
}

Routine Controller::HighlightEnemyRegionForIntellegence(Ref<RegionScript> region) {
    PrintNewMessage(Texts::TapEnemyRegionForIntellegence());
    Offer(*region);
    while (region->Data().DivorceDaysCount == 0)
        co_await NextFrame{};
    Withdraw(*region);
}

Routine Controller::HighlightEnemyRegionForTap(Ref<RegionScript> region) {
    PrintNewMessage(Texts::TapHighlightRegion());
    co_await WaitForTransferWindow(region);
}

}  // namespace parapet
