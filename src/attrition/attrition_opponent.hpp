#pragma once

#include "engine/scripts/script.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The computer's side of the endless battle. Once a second it is paid by its level and makes at most one move;
// its level rises with time, and it works through a fixed list of unlocks.
class AtrictionModeBotScript final : public Script {
public:
    static inline Ref<AtrictionModeBotScript> This;
    static inline int CurrentBotLevel = 1;

    // One of its crews found a trench full and walks on: those inside go with it.
    static void SomeCrewLeftTrench(int trenchIndex);

private:
    void OnCreate() override { This = this; }
    void OnStart() override;

    Routine MainCoroutine();
    Routine UpgradeCoroutine();
    Routine CurrentLevelCoroutine();

    void Actions();
    void TankActions(const Node& tank);
    void ProduceCrews();
    void TryLaunchSupport(Vec2 position);
    bool LaunchSupport(SupportKind kind, Vec2 position);
    void TryCreateCrew(CrewKind kind);

    // In seconds.
    BySupport<float> CurrentWaitTimeForLaunch;
    float TimeFromLastCrewCall = 666;
};

}  // namespace parapet
