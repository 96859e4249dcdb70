/*
 * Builds large painted shapes out of coloured triangles and hands the canvas only those near the
 * view. Fills, bands and strokes all end in Add, which packs triangles into patches and widens
 * each patch's box as it goes; Collect then tests boxes instead of single triangles. Patches and
 * their corners stay in the order they were added, so later shapes are painted over earlier ones.
 */
#include "campaign/map/atlas_mesh.hpp"

#include <algorithm>

namespace parapet {
namespace {

// Sixteen whole triangles. Corners come in threes, so a patch reaches this limit exactly and no
// triangle is split between two patches.
constexpr std::size_t kCornersInPatch = 3 * 16;
constexpr float kFringe = 0.05f;

void Include(Rect& bounds, Vec2 point) {
    bounds.Min = {std::min(bounds.Min.x, point.x), std::min(bounds.Min.y, point.y)};
    bounds.Max = {std::max(bounds.Max.x, point.x), std::max(bounds.Max.y, point.y)};
}

}  // namespace

void AtlasMesh::Add(const ColoredPoint& a, const ColoredPoint& b, const ColoredPoint& c) {
    // A new box starts at the triangle's own first corner, so it takes in no point that the patch
    // does not hold.
    if (patches_.empty() || patches_.back().Corners.size() >= kCornersInPatch)
        patches_.push_back({{a.Position, a.Position}, {}});
    for (const ColoredPoint* corner : {&a, &b, &c}) {
        Include(patches_.back().Bounds, corner->Position);
        patches_.back().Corners.push_back(*corner);
    }
}

void AtlasMesh::Fill(const Outline& outline, Color color) {
    const std::vector<Vec2> corners = outline.Triangles();
    for (std::size_t i = 0; i < corners.size(); i += 3)
        Add({corners[i], color}, {corners[i + 1], color}, {corners[i + 2], color});
}

void AtlasMesh::Band(const Outline& line, Edge left, Edge right) {
    const auto corner = [&line](int index, Edge edge) {
        return ColoredPoint{line.At(index) + line.RightAt(index) * edge.Offset, edge.Fill};
    };
    for (int i = 0; i < line.SegmentCount(); ++i) {
        Add(corner(i, left), corner(i, right), corner(i + 1, right));
        Add(corner(i, left), corner(i + 1, right), corner(i + 1, left));
    }
}

void AtlasMesh::Stroke(const Outline& line, float width, Color color) {
    // A width of 0.1 gives a solid core from -0.05 to 0.05 and fringes that fade out at -0.1 and
    // 0.1.
    const float core = width / 2;
    Band(line, {-core - kFringe, color.WithAlpha(0)}, {-core, color});
    Band(line, {-core, color}, {core, color});
    Band(line, {core, color}, {core + kFringe, color.WithAlpha(0)});
}

Rect AtlasMesh::Bounds() const {
    Rect bounds;
    for (const Patch& patch : patches_) {
        Include(bounds, patch.Bounds.Min);
        Include(bounds, patch.Bounds.Max);
    }
    return bounds;
}

void AtlasMesh::Collect(const Rect& view, std::vector<ColoredPoint>& corners) const {
    for (const Patch& patch : patches_) {
        if (patch.Bounds.Overlaps(view))
            corners.insert(corners.end(), patch.Corners.begin(), patch.Corners.end());
    }
}

void AtlasMeshRenderer::Draw(Canvas& canvas) {
    // Collect appends, so the last frame's corners must go first.
    inView_.clear();
    mesh_->Collect(canvas.View(), inView_);
    canvas.DrawTriangles(inView_);
}

}  // namespace parapet
