/*
 * Teaches the battle as one coroutine, Manual, that awaits its steps in order. A step prints a
 * message, then waits for a tap on one control or checks the game once a frame until the player
 * has done what was asked. Two more routines run beside it: KeepQuitWindowUsable whitelists the
 * quit window while it is open, and WaitForOkButtonClick stops the lessons once the results window
 * has its button. The bus callbacks only set flags, which the waiting steps read.
 */
#include "tutorial/battle_tutorial.hpp"

#include "battle/field/all.hpp"
#include "battle/hud/battle_camera.hpp"
#include "battle/hud/crew_buttons.hpp"
#include "battle/hud/game_speed.hpp"
#include "battle/hud/pause_menu.hpp"
#include "battle/hud/results_window.hpp"
#include "battle/hud/support_buttons.hpp"
#include "battle/infantry/figure/uniform.hpp"
#include "battle/infantry/human_crew.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/units/units_controller.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/texts/tutorial_texts.hpp"
#include "state/battle_data.hpp"
#include "tutorial/intro_window.hpp"

namespace parapet {
namespace {

using Controller = TutorialGameControllerScript;
using Texts = TutorialTexts::Game;

// In front of the controls, and behind the pause menu and the results window.
constexpr float kMessageZ = -0.05f;
constexpr float kIntroZ = -0.1f;

// Puts the message on the strip of ground between the men and the control bar.
constexpr float kMessageOrigin = -5.6f;

Node& ControlsOf(int trenchIndex) {
    return TrenchesControllerScript::TR->Child(trenchIndex).Find("Controls");
}

// A crew that has not come yet, or is gone, is in no trench.
bool IsPlayersCrewInTrench() {
    const Node& crews = UnitsControllerScript::CrewsOf(BattleData::PlayerSide(), CrewKind::Rifleman);
    if (crews.ChildCount() == 0)
        return false;
    const auto& crew = crews.Child(0).Get<HumanCrewScript>();
    // With 5 men alive and 4 in the trench the answer is no. Without the first test a dead crew
    // would pass, as 0 >= 0.
    return crew.AliveUnitsCount > 0 && crew.UnitsInTrenchCount >= crew.AliveUnitsCount;
}

void BuildTutorial(Node& root) {
    root.Attach<Controller>();
    TutorialMessageScript::Build(root, kMessageOrigin, kMessageZ);
    using Sides = TutorialTexts::Campain::IntroWindow;
    BuildIntroWindow(root.Add("Intro", {}, kIntroZ).Attach<TutorialGameIntroScript>(),
                     BattleData::PlayerSide() == Side::Left ? Sides::TheTripleEntente : Sides::Germany,
                     CrewIcon(BattleData::PlayerCountry, CrewKind::Officer));
}

}  // namespace

void Controller::RegisterPrefab() {
    Prefabs::Register(std::string(ALL::kTutorialPrefab), BuildTutorial);
}

void Controller::OnCreate() {
    TutorialScript::OnCreate();
    // The flag is static and outlives the scene, so it is cleared both here and in OnDestroy.
    // WaitCrewGetSecondTrench sets it.
    IsDrawTimerCouldBeEnabled = false;
    Allow(*UIMoveCameraScript::TR);
}

void Controller::OnDestroy() {
    IsDrawTimerCouldBeEnabled = false;
}

// The player can pause, go on and quit at any step.
void Controller::StartManual() {
    Allow(*GameScene_PauseButtonScript::TR);
    for (const char* button : {"Continue", "Quit"})
        Allow(GameScene_PauseButtonScript::PauseMenuTR->Find(button));
    StartRoutine(KeepQuitWindowUsable());
    // The lessons start first, as the argument, and their id lets the watcher stop them.
    StartRoutine(WaitForOkButtonClick(StartRoutine(Manual())));
}

Routine Controller::Manual() {
    // Each is the first trench on its own side's way, so the enemy's first is the last one the
    // player's crew reaches.
    const int ownTrench = TrenchesControllerScript::IndexOnWayOf(BattleData::PlayerSide(), 0);
    const int enemyTrench = TrenchesControllerScript::IndexOnWayOf(BattleData::EnemySide(), 0);

    // The controls.
    co_await WaitForMoveCamera();
    co_await WaitForCallCrew();
    co_await WaitForChangeGameSpeed();

    // Over the top, with a mortar strike ahead.
    co_await WaitCrewGetTrench();
    co_await WaitForTapTrenchButton(ownTrench, Texts::TapTrenchButton);
    co_await WaitForTapSendCrewFromTrenchButton(ownTrench,
                                                Texts::InfoAboutTrenchesButtons_TapToSendCrewFromTrench);
    co_await LaunchMortar();
    co_await DragSupportArea();

    // How a battle ends.
    co_await WaitCrewGetSecondTrench();
    co_await InfoAboutDrawTimer();
    co_await WaitForTapTrenchButton(enemyTrench, Texts::PressTrenchButtonForOpenMenuAgain);
    co_await WaitForTapSendCrewFromTrenchButton(enemyTrench, Texts::TapToSendCrewButton);
    PrintNewMessage(Texts::WaitForUnitsGetVictoryPoints());
}

Routine Controller::WaitForMoveCamera() {
    PrintNewMessage(Texts::MoveCamera());
    // Compares x alone and exactly, so the smallest sideways shift ends the step and a change in
    // height does not.
    for (const float x = UIMoveCameraScript::TR->Position().x; UIMoveCameraScript::TR->Position().x == x;)
        co_await NextFrame{};
}

Routine Controller::WaitForCallCrew() {
    PrintNewMessage(Texts::CallCrew());
    co_await WaitForTap(ClassicBehaviourCrewButtonScript::This[CrewKind::Rifleman]->Self());
}

// Once round the levels, back to the first.
Routine Controller::WaitForChangeGameSpeed() {
    PrintNewMessage(Texts::ChangeGameSpeed());
    // One tap for each speed level: with three levels, the third tap brings back the speed that
    // the player began with.
    for (auto tapsLeft = GameScene_PauseMenuScript::TimeSpeedValues.size(); tapsLeft > 0; --tapsLeft) {
        co_await WaitForTap(ChangeGameSpeedButtonScript::TR);
        PrintNewMessage(Texts::TapTillReturnToStartValue());
    }
}

Routine Controller::WaitCrewGetTrench() {
    PrintNewMessage(Texts::WaitingCrewGetTrench());
    // If the crew falls, the step goes on waiting until a crew is in a trench or
    // WaitForOkButtonClick stops the lessons.
    while (!IsPlayersCrewInTrench())
        co_await NextFrame{};
}

Routine Controller::WaitForTapTrenchButton(int targetTrenchIndex, Text message) {
    PrintNewMessage(message());
    co_await WaitForTap(ControlsOf(targetTrenchIndex).Find("TrenchButton"));
}

Routine Controller::WaitForTapSendCrewFromTrenchButton(int targetTrenchIndex, Text message) {
    PrintNewMessage(message());
    co_await WaitForTap(ControlsOf(targetTrenchIndex).Find("Panel/Slots/Slot0"));
}

Routine Controller::LaunchMortar() {
    PrintNewMessage(Texts::TapMortarButton());
    co_await WaitForTap(SupportButtonScript::This[SupportKind::Mortar]->Self());
}

Routine Controller::DragSupportArea() {
    PrintNewMessage(Texts::DragSupportArea());
    // Listening begins with this step, so an earlier change in the mortar count cannot set
    // hasFired_.
    Messenger<SupportKind>::Listen(GameEvent::CHANGE_SUPPORT_COUNT[IndexOf(SupportKind::Mortar)], this,
                                   &Controller::MortarFired);
    // With no enemy in the field there is nothing to point at, and the step still waits for the
    // shot.
    if (Node* enemy = UnitsControllerScript::GetNearestHumanUnitTR(BattleData::EnemySide()))
        Message().PointAt(*enemy);
    while (!hasFired_)
        co_await NextFrame{};
}

Routine Controller::WaitCrewGetSecondTrench() {
    // Not a coroutine: the flag is set at the call, before the returned wait runs. That wait names
    // no trench, so the crew must have left the first one by now.
    IsDrawTimerCouldBeEnabled = true;
    return WaitCrewGetTrench();
}

Routine Controller::InfoAboutDrawTimer() {
    PrintNewMessage(Texts::InfoAboutDrawTimer());
    Message().PointAt(ALL::UI().Find("DrawTimer"));
    Messenger<>::Listen(GameEvent::for_tutorial_MOUSE_DOWN, this, &Controller::Pressed);
    Messenger<>::Listen(GameEvent::for_tutorial_MOUSE_UP, this, &Controller::Released);
    // Waits for both events, in either order. A release left over from an earlier touch is not
    // enough, since a new press must still come.
    while (!hasPressed_ || !hasReleased_)
        co_await NextFrame{};
}

Routine Controller::KeepQuitWindowUsable() {
    while (true) {
        while (!GameScene_QuitWindowScript::GO)
            co_await NextFrame{};
        const Ref<Node> window = GameScene_QuitWindowScript::GO;
        // The ids are kept because the colliders are gone by the time they have to leave the
        // whitelist.
        std::vector<int> ids;
        for (const Collider* control : window->GetAll<Collider>())
            InputData.AddEnabledForInputCollidersID(ids.emplace_back(control->Id()));
        while (window)
            co_await NextFrame{};
        for (const int id : ids)
            InputData.RemoveEnabledForInputCollidersID(id);
    }
}

Routine Controller::WaitForOkButtonClick(RoutineId lessons) {
    while (!WindowBattleEndedOkButtonScript::TR)
        co_await NextFrame{};
    // Stopped before the message is cleared, or a step still running could print its own over the
    // empty one.
    StopRoutine(lessons);
    PrintNewMessage("");
    Allow(*WindowBattleEndedOkButtonScript::TR);
}

}  // namespace parapet
