#pragma once

#include <cstdint>
#include <span>

#include "engine/geometry.hpp"

namespace parapet {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t Finger = 0;
    Vec2 Position;
    TouchPhase Phase = TouchPhase::Began;
};

struct PointerEvent {
    enum Kind { MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp, Wheel };

    Kind What;
    Vec2 Position;  // For the wheel, y is the notches turned.
    std::int64_t Finger = 0;
};

// The mouse and the fingers in this frame, in screen pixels with y up. A frame sees at most one press or
// release, and a held pointer stays where it was pressed until it has clearly moved.
struct Pointer {
    // The cursor, or the first finger.
    static Vec2 Position();

    // The left mouse button.
    static bool WentDown();
    static bool WentUp();

    // Notches turned away from the player.
    static float Wheel();

    // In the order in which they came down. A finger that lifts is listed for one last frame.
    static std::span<const Touch> Touches();

    // Whether a finger rather than the mouse made the latest press.
    static bool UsesTouch();

    // For the platform and the frame loop.
    static void Feed(const PointerEvent& event);
    static void ReleaseAll();
    static void BeginFrame();
};

}  // namespace parapet
