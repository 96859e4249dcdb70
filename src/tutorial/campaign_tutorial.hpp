#pragma once

#include "tutorial/tutorial_script.hpp"

namespace parapet {

class RegionScript;

// Leads a new player through the orders of one turn on the real map. What is to be used next is lifted in front
// of a dark background.
class TutorialCampainControllerScript final : public TutorialScript {
public:
    static inline TutorialWhitelist InputData;

    TutorialCampainControllerScript() : TutorialScript(InputData) {}

    void StartManual() override;

    static void RegisterPrefab();

private:
    void OnCreate() override;

    // The lessons, in their order.
    Routine Manual();

    // ---- The map in Battle mode: campaign_order_steps.cpp

    Routine WaitForMoveCamera();
    Routine WaitForResizeCamera();
    Routine HighlightRegionForTap_WaitForTap(Ref<RegionScript> region);
    Routine HighlightAddMinesTrenchesPanelAndCrewsPanel_WaitGetTouchToAddMinesTrenchesButton(
        Ref<RegionScript> region);
    Routine WaitForMoveTrenchesSliderByUser(Ref<RegionScript> region);
    Routine WaitForOkButtonPress(Ref<RegionScript> region);
    Routine WaitForClickToTargetRegionToStartTransition(Ref<RegionScript> region);
    Routine WaitForMoveAnySliderInTransitWindow(Text message);
    Routine WaitForOkButtonPressInTransitWindow();
    Routine HighlightEnemyRegionForIntellegence(Ref<RegionScript> region);
    Routine HighlightEnemyRegionForTap(Ref<RegionScript> region);

    // ---- Production, upgrades, purchases and the end: campaign_economy_steps.cpp

    Routine HighlightBattleModeButtonForChangeToCraft_WaitForTap();
    Routine HighlightRegionInfoPanel_EnableOpenCraftWindowButton();
    Routine HighlightCraftWindow_EnableBuildButtons();
    Routine HighlightWindowAddNewPotencialBuild_WaitForApply();
    Routine WaitForMoveAnySliderToMore0();
    Routine WaitForPressOkCraftWindow();
    Routine OpenUpgradeMenu();
    Routine WaitForPressUnlockIntellegence();
    Routine WindowUnlockIntellegence();
    Routine CloseUpgradeMenu();
    Routine SendInfoAboutTopPanel_WaitForPressCameraCollider();
    Routine WaitPressTopMenuButton();
    Routine HighlightInventoryWindow();
    Routine EnableInventoryOkButton();
    Routine PressPauseButton();
    Routine HighlightPauseWindow();
    Routine WaitForTouchUp();
    Routine Over();

    // ---- What the steps share

    // A region is waited for by what it does, never by its tap: a drag, or a tap through a panel, does nothing.
    void Offer(RegionScript& region);
    void Withdraw(RegionScript& region);
    Routine WaitForChoice(Ref<RegionScript> region);
    Routine WaitForTransferWindow(Ref<RegionScript> target);

    void HighlightWindow(Node& window);
    Routine HighlightForTap(Ref<Node> button, Text message);
    Routine WaitForOk(Ref<Node> window);
    Routine WaitForMove(Ref<Node> knob);
    Routine WaitForPress();

    // The depth of what is highlighted: just in front of the background.
    float ActiveElementsNewPosZ = 0;
};

}  // namespace parapet
