#pragma once

#include <vector>

#include "engine/geometry.hpp"

namespace parapet {

// A line on the atlas page. A closed one runs anticlockwise, so that its inside is on its left.
struct Outline {
    std::vector<Vec2> Points;
    bool IsClosed = false;

    static Outline Around(std::vector<Vec2> corners);

    // Bent by small random amounts until no stretch is longer than `longest`. The same line always bends alike.
    Outline Roughened(float longest) const;
    // With its corners cut off.
    Outline Smoothed() const;

    int SegmentCount() const { return static_cast<int>(Points.size()) - (IsClosed ? 0 : 1); }
    // A closed outline's indexes wrap around; an open one's stop at its ends.
    Vec2 At(int index) const;
    // The unit vector that points away from the line on its right.
    Vec2 RightAt(int index) const;

    // Covers the inside of a closed outline, three points to a triangle.
    std::vector<Vec2> Triangles() const;
};

// A number from -1 to 1 that looks random but depends only on the point.
float NoiseAt(Vec2 point);

}  // namespace parapet
