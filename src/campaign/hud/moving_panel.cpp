#include "campaign/hud/moving_panel.hpp"

#include "campaign/hud/campaign_ui.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/ui/kit.hpp"

namespace parapet {
namespace {

constexpr float kSpeed = 8;
// The panel's outer edge stays this far beyond the view, so that it looks drawn out of the side.
constexpr float kHiddenPart = 1;

}  // namespace

void MovingPanelScript::SlideTo(float target) {
    StopAllRoutines();
    StartRoutine(Slide(target));
}

Routine MovingPanelScript::Slide(float target) {
    while (true) {
        const float step = Time::UnscaledDelta() * kSpeed / width_;
        Place(Clamp(target, openness_ - step, openness_ + step));
        if (openness_ == target)
            co_return;
        co_await NextFrame{};
    }
}

void MovingPanelScript::Place(float openness) {
    openness_ = openness;
    const float fromEdge = (openness - 0.5f) * width_;
    const float x = static_cast<int>(direction_) * (fromEdge - CampainUIScript::HalfWidth());
    Self().SetLocalPosition(Vec2(x, Self().LocalPosition().y));
    Messenger<float>::Broadcast(Self().Name(), openness, MessengerMode::DONT_REQUIRE_LISTENER);
}

void SidePanelBody(Node& node, MovingPanelScript::OpeningDirMove direction, float y, Vec2 size) {
    node.SetLocalPosition(Vec2(0, y)).Attach<MovingPanelScript>(direction, size.x);
    const Vec2 paperSize = size + Vec2(kHiddenPart, 0);
    Node& paper = node.Add("Sprite", {-static_cast<int>(direction) * kHiddenPart / 2, 0});
    ui::Panel(paper, paperSize);
    // A tap on the paper is no tap on the region below.
    paper.Attach<Collider>(Shape::Box(paperSize));
}

}  // namespace parapet
