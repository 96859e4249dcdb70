#pragma once

#include <memory>
#include <vector>

#include "engine/color.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/graphics/text_layout.hpp"

namespace parapet {

class Display;

struct ColoredPoint {
    Vec2 Position;
    Color Fill;
};

// What renderers draw on. All places are in the space of the renderer's node, and all colours multiply its own.
class Canvas {
public:
    explicit Canvas(Display& display);
    ~Canvas();

    // The sprite with its pivot at the origin of `place`.
    void Draw(Sprite sprite, const Affine& place = {}, Color color = kWhite);

    // The sprite stretched over `area` with its border kept, and cut down to `shown`.
    void DrawStretched(Sprite sprite, const Rect& area, const Rect& shown, Color color = kWhite);

    // Plain colour, three corners to a triangle: for shapes too large to rasterise.
    void DrawTriangles(std::span<const ColoredPoint> corners);

    void DrawText(const TextLayout& text, Font font, Color outline);

    // What the camera sees of the world, so that a wide renderer can leave out the rest.
    const Rect& View() const { return view_; }

    // For the frame loop.
    void Begin(const Rect& view, Color background);
    void Place(const Affine& world, Color color);
    void End();

private:
    struct Batch;

    void DrawLetters(const TextLayout& text, Font font, bool outline, Color color);

    std::unique_ptr<Batch> batch_;
    Rect view_;
    Affine worldToScreen_;  // Screen pixels with y down.
    Affine nodeToScreen_;
    Color color_;
};

}  // namespace parapet
