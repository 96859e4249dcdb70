#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// Ends a battle for the defenders once nobody has left cover for too long.
class DrawCheckerScript final : public Script {
public:
    static constexpr float StopTime = 30;
    static inline float DrawTime = 0;

    static bool IsCoroutineEnabled() { return this_ && this_->countdown_ != RoutineId{}; }
    static void StartCalculateCoroutine();
    static void StopCalculateCoroutine();
    static void ResetDrawTime() { DrawTime = 0; }

    // An attrition battle has no stalemate.
    static void Destroy() { this_->Self().Destroy(); }

private:
    void OnCreate() override { this_ = this; }
    Routine CalculateTimeToZero();

    static inline Ref<DrawCheckerScript> this_;

    // Still held once the count is full, so that it does not start again.
    RoutineId countdown_{};
};

}  // namespace parapet
