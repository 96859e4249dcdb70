#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "campaign/map/outlines.hpp"
#include "engine/graphics/canvas.hpp"
#include "engine/graphics/renderer.hpp"

namespace parapet {

// Coloured triangles in painting order. The page is far too large for a sprite; this keeps it sharp at any
// zoom.
class AtlasMesh {
public:
    // One side of a band: how far it lies to the right of the line, and its colour there.
    struct Edge {
        float Offset;
        Color Fill;
    };

    void Fill(const Outline& outline, Color color);
    void Band(const Outline& line, Edge left, Edge right);
    // A line with a fading fringe, which smooths its edges.
    void Stroke(const Outline& line, float width, Color color);

    Rect Bounds() const;
    // Appends the triangles that may be seen in `view`.
    void Collect(const Rect& view, std::vector<ColoredPoint>& corners) const;

private:
    // Triangles that follow one another lie close together, so they are culled by the handful.
    struct Patch {
        Rect Bounds;
        std::vector<ColoredPoint> Corners;
    };

    void Add(const ColoredPoint& a, const ColoredPoint& b, const ColoredPoint& c);

    std::vector<Patch> patches_;
};

// Draws a mesh on a node at the world's origin.
class AtlasMeshRenderer final : public Renderer {
public:
    explicit AtlasMeshRenderer(std::shared_ptr<const AtlasMesh> mesh) : mesh_(std::move(mesh)) {}

    Rect LocalBounds() const override { return mesh_->Bounds(); }

private:
    void Draw(Canvas& canvas) override;

    std::shared_ptr<const AtlasMesh> mesh_;
    std::vector<ColoredPoint> inView_;
};

}  // namespace parapet
