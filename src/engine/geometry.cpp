/*
 * Builds, inverts and bounds the plane maps that place pictures on the screen.
 */
#include "engine/geometry.hpp"

namespace parapet {

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // Y is the turned axis a quarter turn further on: at 90 degrees the axis is (0, 1) and Y
    // points along (-1, 0).
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
}

Vec2 Affine::InversePoint(Vec2 point) const {
    const float determinant = X.x * Y.y - X.y * Y.x;
    if (determinant == 0)
        return {0, 0};
    const Vec2 offset = point - Origin;
    return Vec2{offset.x * Y.y - offset.y * Y.x, offset.y * X.x - offset.x * X.y} / determinant;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    const Vec2 extent{std::abs(X.x * size.x) + std::abs(Y.x * size.y),
                      std::abs(X.y * size.x) + std::abs(Y.y * size.y)};
    return Rect::Around(Point(rect.Centre()), extent);
}

}  // namespace parapet
