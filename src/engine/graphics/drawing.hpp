#pragma once

#include <span>

namespace parapet {

class Canvas;
class Renderer;

// The frame loop's view of all live renderers.
struct Drawing {
    // Finds what the main camera sees.
    static void Cull();
    static std::span<Renderer* const> InView();

    // Draws what Cull found, far to near.
    static void Draw(Canvas& canvas);

    // Tells the scripts whose pictures have come into view or left it.
    static void ReportVisibility();
};

}  // namespace parapet
