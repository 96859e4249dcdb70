// The campaign tutorial's steps from Craft mode to the end.

#include "campaign/hud/crews_panel.hpp"
#include "campaign/hud/map_buttons.hpp"
#include "campaign/hud/pause_menu.hpp"
#include "campaign/hud/top_panel.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/production/build_centre_window.hpp"
#include "campaign/production/craft_window.hpp"
#include "campaign/production/purchase_window.hpp"
#include "campaign/upgrades/confirmation_window.hpp"
#include "campaign/upgrades/upgrade_menu.hpp"
#include "foundation/texts/tutorial_texts.hpp"
#include "tutorial/campaign_tutorial.hpp"

namespace parapet {
namespace {

using Controller = TutorialCampainControllerScript;
using Texts = TutorialTexts::Campain;

constexpr float kAboveCraftWindow = 3.67f;
constexpr float kOverLockedRows = -6.44f;
constexpr float kAboveWindow = 3.43f;

// The least step in depth that still decides what is drawn on top.
constexpr float kHair = 0.0001f;

Node& CraftWindow() {
    return CraftControllerScript::TR->Find("Window");
}

Node& PurchaseWindow() {
    return BuyInventoryControllerScript::TR->Find("Window");
}

// The controls of one name in those of the craft window's rows that show it.
std::vector<Ref<Node>> ShownInCraftRows(std::string_view name) {
    std::vector<Ref<Node>> controls;
    for (const Node* row : CraftWindow().Find("Rows").Children()) {
        if (row->Find(name).ActiveSelf())
            controls.emplace_back(row->Find(name));
    }
    // The controls keep the order of the rows, and the list is empty when no row shows the name.
    return controls;
}

bool IsAnySliderSetUpToMore0() {
    return std::ranges::any_of(CraftControllerScript::_SliderCraftScript,
                               [](const Ref<SliderCraftScript>& slider) { return slider->Value() > 0; });
}

}  // namespace

Routine Controller::HighlightBattleModeButtonForChangeToCraft_WaitForTap() {
    return HighlightForTap(ChangeRegionsModeButtonScript::This->Self(), Texts::TapChangeModeButton);
}

Routine Controller::HighlightRegionInfoPanel_EnableOpenCraftWindowButton() {
    Node& crewsPanel = RegionCrewsInfoPanelScript::This->Self();
    Lift(crewsPanel, ActiveElementsNewPosZ);
    PrintNewMessage(Texts::PressButtonAddNewCraftsToRegion());
    co_await WaitForTap(CraftMode_AddNewCrewsButtonScript::This->Self());
    Lower(crewsPanel);
}

// Lifts the craft window and prints at the call; only the wait for a tap on one of the shown Build
// buttons is left to the returned routine. The window stays lifted through the next steps, until
// WaitForPressOkCraftWindow lowers it.
Routine Controller::HighlightCraftWindow_EnableBuildButtons() {
    HighlightWindow(CraftWindow());
    PrintNewMessage(Texts::PressAnyBuildButton(), kAboveCraftWindow);
    return WaitForAnyTap(ShownInCraftRows("Build"));
}

Routine Controller::HighlightWindowAddNewPotencialBuild_WaitForApply() {
    constexpr float kOverCraftWindow = 0.02f;
    Node& question = *CraftMode_WindowBuildPotencialCrewScript::TR;
    // The craft window is still lifted to ActiveElementsNewPosZ, so the question goes 0.02 nearer
    // the viewer, or both would share one depth.
    Lift(question, ActiveElementsNewPosZ - kOverCraftWindow);
    Message().KeepClearOf(question);
    PrintNewMessage(Texts::PressBuild());
    co_await WaitForTap(CraftOKBuildPotencialCrewButtonScript::This->Self());
    Message().KeepClearOf(CraftWindow());
}

Routine Controller::WaitForMoveAnySliderToMore0() {
    PrintNewMessage(Texts::CraftMoveSliderInfo(), kOverLockedRows, true);
    const std::vector<Ref<Node>> sliders = ShownInCraftRows("Slider");
    for (const Ref<Node>& slider : sliders)
        Allow(*slider);
    // Throws if no row shows a slider, so a crew must have been built before this step.
    Message().PointAt(*sliders.at(0));
    // Waits for the finger to lift as well. A slider dragged to 3 and back to 0 in one touch does
    // not pass, and the sliders are not forbidden in the middle of a drag.
    while (InputControllerScript::FlagMouseDown || !IsAnySliderSetUpToMore0())
        co_await NextFrame{};
    for (const Ref<Node>& slider : sliders)
        Forbid(*slider);
}

Routine Controller::WaitForPressOkCraftWindow() {
    return WaitForOk(CraftWindow());
}

Routine Controller::OpenUpgradeMenu() {
    return HighlightForTap(UM_OpenUpgrademenuButtonScript::TR, Texts::OpenUpgradeMenu);
}

Routine Controller::WaitForPressUnlockIntellegence() {
    Node& hexagon = *UMH_UnlockIntellegenceScript::TR;
    // A hair behind the highlight depth, so that the confirmation window, lifted to exactly that
    // depth in the next step, is drawn over the hexagon.
    Lift(hexagon, ActiveElementsNewPosZ + kHair);
    Allow(hexagon);
    PrintNewMessage(Texts::UnlockIntellegence());
    Message().PointAt(hexagon);
    // Waits for the window itself rather than for the tap, because the next step dereferences it.
    while (!UM_WindowUnlockSomethingScript::TR)
        co_await NextFrame{};
    Forbid(hexagon);
}

Routine Controller::WindowUnlockIntellegence() {
    Node& window = *UM_WindowUnlockSomethingScript::TR;
    HighlightWindow(window);
    PrintNewMessage(Texts::PressApply());
    co_await WaitForTap(window.Find("Buttons/Apply"));
    // Undoes the lift from WaitForPressUnlockIntellegence, which left the hexagon raised behind
    // the window.
    Lower(*UMH_UnlockIntellegenceScript::TR);
}

Routine Controller::CloseUpgradeMenu() {
    return HighlightForTap(UM_CloseUpgradeMenuButtonScript::TR, Texts::CloseUpgradeMenu);
}

Routine Controller::SendInfoAboutTopPanel_WaitForPressCameraCollider() {
    PrintNewMessage(Texts::TopPanelInfo());
    Message().PointAt(InventoryTopPanelInfoScript::TR->Find("Sprite"));
    co_await WaitForPress();
}

Routine Controller::WaitPressTopMenuButton() {
    return HighlightForTap(TopPanelAddValuesButtonScript::This->Self(), Texts::OpenTopPanel);
}

Routine Controller::HighlightInventoryWindow() {
    HighlightWindow(PurchaseWindow());
    PrintNewMessage(Texts::MoveSliderForPurchaseIntellegence(), kAboveWindow);
    Node& knob = BuyInventoryControllerScript::_SliderAddInventoryScript[Inventory::Intellegence]->Self();
    co_await WaitForMove(knob);
    // WaitForMove leaves the slider on the whitelist, so it is taken off here, before the next
    // step offers the Ok button.
    Forbid(knob.Parent());
}

Routine Controller::EnableInventoryOkButton() {
    return WaitForOk(PurchaseWindow());
}

Routine Controller::PressPauseButton() {
    return HighlightForTap(CampainPauseButtonScript::This->Self(), Texts::PressPauseButton);
}

// From here on the message lies in front of the pause menu.
Routine Controller::HighlightPauseWindow() {
    Node& counter = *TerritoryCounterScript::TR;
    // Each lift goes one hair nearer the viewer: with the parent at z -2.5 the counter goes to
    // -2.5001 and the guide to -2.5002. The counter has to be lifted first, because the guide's
    // depth is read from its new position.
    Lift(counter, counter.Parent().Position().z - kHair);
    Lift(Self().Find("Guide"), counter.Position().z - kHair);
    PrintNewMessage(Texts::InfoAboutRegionsCounter(), kAboveWindow);
    Message().KeepClearOf(CPM_PauseMenuControllerScript::Panel());
    Message().PointAt(counter);
    co_await WaitForPress();
    Lower(counter);
}

Routine Controller::WaitForTouchUp() {
    PrintNewMessage(Texts::Over());
    // The press that ended the lesson before may still be held. Over would take it as its own,
    // because WaitForPress looks only at whether the button is down.
    while (InputControllerScript::FlagMouseDown)
        co_await NextFrame{};
}

Routine Controller::Over() {
    // Continue works throughout the tutorial, so the player may have closed the pause menu
    // already, and it is closed below only if still open.
    co_await WaitForPress();
    // The pause menu's banner would outlive the scene.
    if (CPM_PauseMenuControllerScript::Panel().ActiveSelf())
        CPM_PauseMenuControllerScript::CloseMenu();
    RegionsControllerScript::QuitToMainMenu();
}

}  // namespace parapet
