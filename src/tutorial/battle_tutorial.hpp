#pragma once

#include "state/vocabulary.hpp"
#include "tutorial/tutorial_script.hpp"

namespace parapet {

// Leads a new player through a real battle: one crew from its edge of the field, through both trenches, to the
// enemy's. Whenever the battle ends, the steps that are left give way to the results window.
class TutorialGameControllerScript final : public TutorialScript {
public:
    static inline TutorialWhitelist InputData;

    // The stalemate countdown is held back until the lesson about it is near.
    static inline bool IsDrawTimerCouldBeEnabled = false;

    TutorialGameControllerScript() : TutorialScript(InputData) {}

    void StartManual() override;

    static void RegisterPrefab();

private:
    void OnCreate() override;
    void OnDestroy() override;

    // The lessons, in their order.
    Routine Manual();

    Routine WaitForMoveCamera();
    Routine WaitForCallCrew();
    Routine WaitForChangeGameSpeed();
    Routine WaitCrewGetTrench();
    Routine WaitForTapTrenchButton(int targetTrenchIndex, Text message);
    Routine WaitForTapSendCrewFromTrenchButton(int targetTrenchIndex, Text message);
    Routine LaunchMortar();
    Routine DragSupportArea();
    Routine WaitCrewGetSecondTrench();
    Routine InfoAboutDrawTimer();

    // These two run beside the lessons, from the start.
    Routine KeepQuitWindowUsable();
    Routine WaitForOkButtonClick(RoutineId lessons);

    void MortarFired(SupportKind /*kind*/) { hasFired_ = true; }
    void Pressed() { hasPressed_ = true; }
    void Released() { hasReleased_ = true; }

    bool hasFired_ = false;
    bool hasPressed_ = false;
    bool hasReleased_ = false;
};

}  // namespace parapet
