#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>

#include "engine/numbers.hpp"

namespace parapet {

// Unlike GLM's default, these start at zero wherever they are declared (GLM_FORCE_CTOR_INIT).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline float Length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

inline float Distance(Vec2 from, Vec2 to) {
    return Length(to - from);
}

// The unit vector at an angle, anticlockwise from the x axis.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

inline float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

// An upright rectangle, y up.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Centre() const { return (Min + Max) / 2.f; }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }

    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }

    bool Overlaps(const Rect& other) const {
        return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y && other.Min.y <= Max.y;
    }
};

// A map of the plane onto itself: where the two axes and the origin go.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0, 0};

    // Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 Vector(Vec2 vector) const { return X * vector.x + Y * vector.y; }
    Vec2 Point(Vec2 point) const { return Vector(point) + Origin; }

    // `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)};
    }

    // The point that goes to `point`; zero when the plane is flattened.
    Vec2 InversePoint(Vec2 point) const;

    // The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace parapet
