#pragma once

#include <functional>

namespace parapet {

class Canvas;

// The frame loop's steps, the same with a window or without one.
struct Engine {
    // Runs one frame that covers so much real time, drawing it if there is a canvas.
    static void Frame(float realSeconds, Canvas* canvas = nullptr);

    // One physics step by itself; frames run as many as are due.
    static void Step();

    // Draws the scene as it stands.
    static void Draw(Canvas& canvas);

    // Runs `callback` at the start of the next frame, before any input.
    static void Post(std::function<void()> callback);

    // Out of focus the game stands still.
    static bool Focused();
    static void SetFocused(bool focused);

    // Delivers a loss of focus and the quit, and destroys every object.
    static void Shutdown();

private:
    static void RunDueSteps(float gameSeconds);
};

}  // namespace parapet
