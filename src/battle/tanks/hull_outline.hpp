#pragma once

#include <span>

#include "engine/geometry.hpp"

// Where hits show on a tank. Everything is in the hull's own space, in which it faces right.
namespace parapet {

// An upright plate that bullets and shells can strike.
struct HullPlate {
    Rect Area;
    // How a hit on it is turned, in degrees; 0 throws its sparks straight up.
    float Angle = 0;

    Vec2 RandomPoint() const;
};

// A band along the top of the hull, given by the ends of its lower edge.
struct RoofSection {
    Vec2 Rear;
    Vec2 Front;
    float Thickness = 0;
};

// The place on the roof, whose sections run from rear to front, that a shell coming down at `x` marks.
// A shell beyond an end, or in a gap, marks the edge of the section before it.
Vec2 PointOnRoof(std::span<const RoofSection> roof, float x);

}  // namespace parapet
