/*
 * Leads the player through the campaign map as one coroutine, Manual, which awaits its steps in
 * order. The front and the player's side pick the regions for the lessons from a table. A typical
 * step prints a message, lifts a control in front of the dimmed background and whitelists it,
 * checks the game once a frame until the player has acted, then undoes both. The map steps and the
 * production steps share the helpers at the end, which need the depth that OnCreate sets.
 */
#include "tutorial/campaign_tutorial.hpp"

#include "campaign/hud/campaign_camera.hpp"
#include "campaign/hud/campaign_icons.hpp"
#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/map_buttons.hpp"
#include "campaign/hud/pause_menu.hpp"
#include "campaign/map/region.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/orders/transfer_window.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/texts/tutorial_texts.hpp"
#include "foundation/ui/kit.hpp"
#include "state/campaign_data.hpp"
#include "tutorial/intro_window.hpp"

namespace parapet {
namespace {

using Controller = TutorialCampainControllerScript;
using Texts = TutorialTexts::Campain;

// Below the HUD's root. Only the message and the pause menu lie in front of the camera's drag area.
constexpr float kBackgroundZ = -0.35f;
// Smaller z is nearer the viewer. From back to front: background -0.35, highlighted controls
// -0.36, intro -0.5, message -1.86, pause menu -2.36.
constexpr float kHighlightZ = kBackgroundZ - 0.01f;
constexpr float kIntroZ = -0.5f;
constexpr float kMessageZ = kHighlightZ - 1.5f;
constexpr float kPauseMenuZ = kHighlightZ - 2;

// Puts the usual message under the top panel, and those that go with a tall window above it.
constexpr float kMessageOrigin = 4.1f;

// The regions that the lessons use. All of them are manned at the opening, and the enemy touches the attacker.
struct LessonRegions {
    int Fortified;
    int Rear;  // Next to the fortified one. It sends crews there, and later builds.
    int Attacker;
    int Enemy;
};

// Ordered as the enumerations are: West, East, and within each Left, Right. For West and Left,
// region 9 digs in, receives crews from 24 and then attacks 487. Only for West and Right do the
// fortified region, 489, and the attacker, 487, differ.
constexpr ByFront<BySide<LessonRegions>> kLessonRegions{{
    {{{9, 24, 9, 487}, {489, 475, 487, 380}}},
    {{{822, 824, 822, 313}, {315, 313, 315, 821}}},
}};

Side PlayerSide() {
    // RegionTag::None counts as the left side here.
    return SideOf(CampainDataScript::PlayerRegionTag);
}

// Where the player's colour lies on the map being played.
const Text& SideText() {
    using Texts = TutorialTexts::Campain::IntroWindow;
    const bool west = CampainDataScript::CurrentCampainName == Front::West;
    if (PlayerSide() == Side::Left)
        return west ? Texts::TheTripleEntente : Texts::TheTripleEntenteInTheEast;
    return west ? Texts::Germany : Texts::GermanyInTheEast;
}

void BuildTutorial(Node& root) {
    constexpr float kDimming = 0.5f;
    root.Attach<Controller>();
    // Starts hidden, so the camera lessons show the map undimmed; HighlightRegionForTap_WaitForTap
    // turns it on.
    Node& background = root.Add("Background", {}, kBackgroundZ).SetActive(false);
    background.Attach<SpriteRenderer>("ui/solid", ui::Ink.WithAlpha(kDimming)).SetSize(ui::kWholeView);
    TutorialMessageScript::Build(root, kMessageOrigin, kMessageZ);
    BuildIntroWindow(root.Add("Intro", {}, kIntroZ).Attach<WindowCampainTutorialIntroScript>(), SideText(),
                     Sprite::Load(CrewPortrait(PlayerSide(), CrewKind::Officer)));
}

}  // namespace

void Controller::RegisterPrefab() {
    Prefabs::Register(CampainUIScript::kTutorialTemplate, BuildTutorial);
}

void Controller::OnCreate() {
    TutorialScript::OnCreate();
    // A world depth, because the steps lift nodes that sit under other parents to it.
    ActiveElementsNewPosZ = Self().Position().z + kHighlightZ;
    Allow(CampainCameraScript::This->Col->Self());
}

// The player can pause, go on and quit at any step.
void Controller::StartManual() {
    Node& menu = CPM_PauseMenuControllerScript::Panel();
    Lift(menu, Self().Position().z + kPauseMenuZ);
    Allow(CampainPauseButtonScript::This->Self());
    for (const char* control : {"Backdrop", "Buttons/Continue", "Buttons/Quit"})
        Allow(menu.Find(control));
    StartRoutine(Manual());
}

Routine Controller::Manual() {
    const LessonRegions& indexes = kLessonRegions[CampainDataScript::CurrentCampainName][PlayerSide()];
    const auto& regions = RegionsControllerScript::RegionScripts;
    const Ref<RegionScript> fortified = regions.at(indexes.Fortified);
    const Ref<RegionScript> rear = regions.at(indexes.Rear);
    // Can be the same region as the fortified one. Each lesson leaves its region lowered and off
    // the whitelist, so a later one can offer it afresh.
    const Ref<RegionScript> attacker = regions.at(indexes.Attacker);
    const Ref<RegionScript> enemy = regions.at(indexes.Enemy);

    // The camera.
    co_await WaitForMoveCamera();
    co_await WaitForResizeCamera();

    // Trenches.
    co_await HighlightRegionForTap_WaitForTap(fortified);
    // The four trench steps share one offer: the first makes it, the third lowers the region and
    // the fourth takes it off the whitelist.
    co_await HighlightAddMinesTrenchesPanelAndCrewsPanel_WaitGetTouchToAddMinesTrenchesButton(fortified);
    co_await WaitForMoveTrenchesSliderByUser(fortified);
    co_await WaitForOkButtonPress(fortified);

    // A transfer.
    co_await WaitForChoice(rear);
    co_await WaitForClickToTargetRegionToStartTransition(fortified);
    co_await WaitForMoveAnySliderInTransitWindow(Texts::MoveTransitCrewsSlider);
    co_await WaitForOkButtonPressInTransitWindow();

    // Reconnaissance and an attack.
    co_await HighlightEnemyRegionForIntellegence(enemy);
    co_await WaitForChoice(attacker);
    co_await HighlightEnemyRegionForTap(enemy);
    co_await WaitForMoveAnySliderInTransitWindow(Texts::MoveTransitCrewsSliderForAttack);
    co_await WaitForOkButtonPressInTransitWindow();

    // Production.
    co_await HighlightBattleModeButtonForChangeToCraft_WaitForTap();
    co_await WaitForChoice(rear);
    co_await HighlightRegionInfoPanel_EnableOpenCraftWindowButton();
    co_await HighlightCraftWindow_EnableBuildButtons();
    co_await HighlightWindowAddNewPotencialBuild_WaitForApply();
    co_await WaitForMoveAnySliderToMore0();
    co_await WaitForPressOkCraftWindow();

    // An upgrade.
    co_await OpenUpgradeMenu();
    co_await WaitForPressUnlockIntellegence();
    co_await WindowUnlockIntellegence();
    co_await CloseUpgradeMenu();

    // A purchase.
    co_await SendInfoAboutTopPanel_WaitForPressCameraCollider();
    co_await WaitPressTopMenuButton();
    co_await HighlightInventoryWindow();
    co_await EnableInventoryOkButton();

    // How the war is won.
    co_await PressPauseButton();
    co_await HighlightPauseWindow();
    co_await WaitForTouchUp();
    co_await Over();
}

void Controller::Offer(RegionScript& region) {
    constexpr float kBehindPanels = 0.001f;
    // A little behind the lifted panels, at -0.359 from the root, and still in front of the
    // background at -0.35.
    Lift(region.Self(), ActiveElementsNewPosZ + kBehindPanels);
    Allow(region.Self());
    Message().PointAt(region.Self());
}

void Controller::Withdraw(RegionScript& region) {
    Lower(region.Self());
    Forbid(region.Self());
}

Routine Controller::WaitForChoice(Ref<RegionScript> region) {
    PrintNewMessage(Texts::TapHighlightRegion());
    Offer(*region);
    // Taps elsewhere do not end the wait, and a region chosen already ends it at once.
    while (CampainUIScript::ChoosedRegion != region)
        co_await NextFrame{};
    Withdraw(*region);
}

Routine Controller::WaitForTransferWindow(Ref<RegionScript> target) {
    Offer(*target);
    // Waits for the window to open rather than for the tap. The callers print the message
    // beforehand.
    while (!TransferCrewControllerScript::TR->Find("Window").ActiveSelf())
        co_await NextFrame{};
    Withdraw(*target);
}

void Controller::HighlightWindow(Node& window) {
    Lift(window, ActiveElementsNewPosZ);
    Message().KeepClearOf(window);
}

Routine Controller::HighlightForTap(Ref<Node> button, Text message) {
    PrintNewMessage(message());
    Lift(*button, ActiveElementsNewPosZ);
    co_await WaitForTap(button);
    // The Ref was taken by value, so it lives in the coroutine and still tells after the wait
    // whether the tap has destroyed the button. Only a button that still exists is lowered.
    if (button)
        Lower(*button);
}

Routine Controller::WaitForOk(Ref<Node> window) {
    PrintNewMessage(Texts::PressOk());
    co_await WaitForTap(window->Find("Ok"));
    Lower(*window);
}

// Leaves the slider on the whitelist.
Routine Controller::WaitForMove(Ref<Node> knob) {
    Allow(knob->Parent());
    Message().PointAt(knob->Parent());
    // Any shift of the knob along x ends the wait, even with the finger still down. Callers take
    // the slider off the whitelist, at once or in a later step.
    for (const float startX = knob->LocalPosition().x; knob->LocalPosition().x == startX;)
        co_await NextFrame{};
}

Routine Controller::WaitForPress() {
    // Tests whether the button is down, not whether the press is new, so one still held passes at
    // once.
    while (!InputControllerScript::FlagMouseDown)
        co_await NextFrame{};
}

}  // namespace parapet
