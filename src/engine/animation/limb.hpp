#pragma once

#include "engine/geometry.hpp"

namespace parapet {

// The side to which a joint sticks out, seen along the limb from its root.
enum class Bend { Anticlockwise, Clockwise };

// Where the two pieces of a limb lie. Each is drawn hanging straight down from its joint.
struct PlacedLimb {
    Affine Upper;
    Affine Lower;
    Vec2 End;
};

// An arm or a leg of a cut-out figure, which is posed by saying where its end should be.
struct Limb {
    float UpperLength = 1;
    float LowerLength = 1;
    Bend Joint = Bend::Anticlockwise;

    // A target out of reach is pointed at; the pieces never stretch or part.
    PlacedLimb Reach(Vec2 root, Vec2 target) const;
};

}  // namespace parapet
