#pragma once

#include <span>
#include <vector>

#include "engine/geometry.hpp"

namespace parapet {

class Canvas;
class Renderer;

// The frame loop's view of all live renderers.
struct Drawing {
    // Finds what the main camera sees.
    static void Cull();
    static std::span<Renderer* const> InView();

    // What Cull found that will be drawn, far to near: the order of Draw.
    static const std::vector<Renderer*>& InDrawingOrder();

    // The live renderers whose bounds overlap an area, wherever the camera looks and whatever their colour.
    static std::vector<Renderer*> Within(const Rect& area);

    // Draws what Cull found, far to near.
    static void Draw(Canvas& canvas);

    // Tells the scripts whose pictures have come into view or left it.
    static void ReportVisibility();

private:
    static void RefreshBounds();
};

}  // namespace parapet
