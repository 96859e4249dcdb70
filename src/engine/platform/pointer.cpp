#include "engine/platform/pointer.hpp"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/graphics/camera.hpp"

namespace parapet {
namespace {

// How far a held pointer must move, as a share of the screen's height, before it counts as dragged.
constexpr float kShake = 0.01f;

std::deque<PointerEvent> queue;
std::vector<Touch> touches;
Vec2 position;
float wheel = 0;
bool held = false;
bool wentDown = false;
bool wentUp = false;
bool usesTouch = false;
bool releaseAll = false;

// The one pointer that is down has not yet left the place of its press.
bool anchored = false;

bool IsOver(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

Vec2 Steadied(Vec2 from, Vec2 to) {
    anchored = anchored && Distance(from, to) < kShake * Screen::Size().y;
    return anchored ? from : to;
}

// Both return whether the event was a press or a release.
bool ApplyMouse(const PointerEvent& event) {
    if (!touches.empty())
        return false;
    position = held ? Steadied(position, event.Position) : event.Position;
    if (event.What == PointerEvent::MouseDown && !held) {
        held = wentDown = anchored = true;
        usesTouch = false;
    } else if (event.What == PointerEvent::MouseUp && held) {
        held = false;
        wentUp = true;
    }
    return wentDown || wentUp;
}

bool ApplyFinger(const PointerEvent& event) {
    const auto touch = std::ranges::find(touches, event.Finger, &Touch::Finger);
    if (touch == touches.end()) {
        if (event.What != PointerEvent::FingerDown || held)
            return false;
        anchored = touches.empty();
        usesTouch = true;
        touches.push_back({event.Finger, event.Position});
        return true;
    }
    const Vec2 moved = Steadied(touch->Position, event.Position);
    if (moved != touch->Position)
        *touch = {event.Finger, moved, TouchPhase::Moved};
    if (event.What == PointerEvent::FingerUp)
        touch->Phase = TouchPhase::Ended;
    return IsOver(*touch);
}

// One after the other, like every release.
void ReleaseOne() {
    if (held)
        ApplyMouse({PointerEvent::MouseUp, position});
    else if (!touches.empty())
        touches.back().Phase = TouchPhase::Canceled;
}

void ApplyQueued() {
    for (bool edge = false; !edge && !queue.empty(); queue.pop_front()) {
        const PointerEvent& event = queue.front();
        if (event.What == PointerEvent::Wheel)
            wheel += event.Position.y;
        else
            edge = event.What <= PointerEvent::MouseUp ? ApplyMouse(event) : ApplyFinger(event);
    }
}

}  // namespace

Vec2 Pointer::Position() {
    return position;
}

bool Pointer::WentDown() {
    return wentDown;
}

bool Pointer::WentUp() {
    return wentUp;
}

float Pointer::Wheel() {
    return wheel;
}

std::span<const Touch> Pointer::Touches() {
    return touches;
}

bool Pointer::UsesTouch() {
    return usesTouch;
}

void Pointer::Feed(const PointerEvent& event) {
    queue.push_back(event);
}

void Pointer::ReleaseAll() {
    queue.clear();
    releaseAll = true;
}

void Pointer::BeginFrame() {
    wentDown = wentUp = false;
    wheel = 0;
    const bool lastFingerLeft = std::erase_if(touches, IsOver) > 0 && touches.empty();
    for (Touch& touch : touches)
        touch.Phase = TouchPhase::Stationary;

    releaseAll = releaseAll && (held || !touches.empty());
    if (releaseAll)
        ReleaseOne();
    else if (!lastFingerLeft)  // The game learns that the pointer is up from a frame with no finger.
        ApplyQueued();
    if (!touches.empty())
        position = touches.front().Position;
}

}  // namespace parapet
