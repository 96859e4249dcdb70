/*
 * Turns an arrow towards a target, grows it to the length of the way, and destroys it when the
 * round ends.
 */
#include "campaign/orders/order_arrow.hpp"

#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"

namespace parapet {
namespace {

// The distance that an arrow of scale 1 spans.
constexpr float kUnitLength = 2.3f;
constexpr float kGrowthTime = 0.25f;

}  // namespace

void ArrowScript::PointAt(Vec2 target) {
    const Vec2 way = target - Vec2(Self().Position());
    // Only the length follows the distance; the width is fixed. A target 4.6 away gives a length
    // scale of 2.
    finalScale_ = {kFullWidth, Length(way) / kUnitLength};
    // The picture points up.
    Self().SetAngle(AngleOf(way) - 90).SetLocalScale(finalScale_);
    StartRoutine(ChangeScale());
}

void ArrowScript::OnEnable() {
    Messenger<>::Listen(GameEvent::campain_END_ROUND, this, &ArrowScript::EndRound);
}

void ArrowScript::OnDisable() {
    // An arrow disabled while still growing is left at full size.
    Self().SetLocalScale(finalScale_);
}

Routine ArrowScript::ChangeScale() {
    for (float elapsed = 0; elapsed < kGrowthTime; elapsed += Time::Delta()) {
        Self().SetLocalScale(finalScale_ * (elapsed / kGrowthTime));
        co_await NextFrame{};
    }
    // The loop stops short of the full factor, so the exact size is set here.
    Self().SetLocalScale(finalScale_);
}

void ArrowScript::EndRound() {
    Self().Destroy();
}

}  // namespace parapet
