/*
 * Runs the countdown to a draw, adding up frame times until StopTime is reached and the defenders
 * win.
 */
#include "battle/units/draw_checker.hpp"

#include "battle/field/all.hpp"
#include "battle/hud/draw_timer.hpp"
#include "state/battle_data.hpp"

namespace parapet {

void DrawCheckerScript::StartCalculateCoroutine() {
    this_->countdown_ = this_->StartRoutine(this_->CalculateTimeToZero());
}

void DrawCheckerScript::StopCalculateCoroutine() {
    // This also covers a checker that does not exist, so stopping is harmless at any time, even
    // when repeated.
    if (!IsCoroutineEnabled())
        return;
    this_->StopRoutine(std::exchange(this_->countdown_, {}));
    ResetDrawTime();
    DrawTimerScript::SetActive(false);
}

Routine DrawCheckerScript::CalculateTimeToZero() {
    DrawTimerScript::SetActive(true);
    while (DrawTime < StopTime) {
        DrawTime += Time::Delta();
        co_await NextFrame{};
    }
    ResetDrawTime();
    ALL::BattleEnded(BattleData::Defenders, kVictorySlowDown);
}

}  // namespace parapet
