/*
 * Shapes the lines of the map and fills the areas inside them. Around closes a ring of corners and
 * turns it anticlockwise, which Triangles relies on when it tells outward corners from inward
 * ones. Roughened and Smoothed leave their outline as it is and return a new one, open or closed
 * like the first. They walk the stretches through At, which hides the difference between the two.
 */
#include "campaign/map/outlines.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace parapet {
namespace {

// How far the middle of a stretch may be pushed aside, as a share of its length, and at most.
constexpr float kRoughness = 0.17f;
// Stretches longer than about 4.1 reach this limit, as 0.7 / 0.17 is 4.12. A stretch of 2 bends by
// at most 0.34.
constexpr float kLargestBend = 0.7f;

// Positive when b points to the left of a: (1, 0) and (0, 1) give 1. Zero means that they are
// parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 RightOf(Vec2 direction) {
    const float length = Length(direction);
    return length > 0 ? Vec2(direction.y, -direction.x) / length : Vec2();
}

// Adds the points from `from` up to, but without, `to`.
void Bend(Vec2 from, Vec2 to, float longest, std::vector<Vec2>& points) {
    // Leaving out the end keeps joined stretches from repeating their shared point. Even at the
    // largest bend each half is only about 0.53 of the whole, so the recursion ends for any
    // `longest` above zero.
    const float length = Distance(from, to);
    if (length <= longest) {
        points.push_back(from);
        return;
    }
    Vec2 middle = (from + to) / 2.f;
    middle += RightOf(to - from) * NoiseAt(middle) * std::min(length * kRoughness, kLargestBend);
    Bend(from, middle, longest, points);
    Bend(middle, to, longest, points);
}

// Whether the corner at `b` can be cut off without cutting across the rest of the ring.
bool IsEar(const std::vector<Vec2>& ring, Vec2 a, Vec2 b, Vec2 c) {
    // The comparisons are strict because the ring also holds a, b and c themselves, which lie on
    // the edges and must not block their own ear.
    const auto isInside = [&](const Vec2& point) {
        return Cross(a - c, point - c) > 0 && Cross(b - a, point - a) > 0 && Cross(c - b, point - b) > 0;
    };
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(ring, isInside);
}

}  // namespace

float NoiseAt(Vec2 point) {
    // Coordinates are taken in steps of 1/64, and the unsigned sums wrap harmlessly for negative
    // ones. The top 16 bits, 0 to 65535, divided by 32768 and less 1, run from -1 to just under 1.
    std::uint32_t hash = static_cast<std::uint32_t>(RoundToInt(point.x * 64)) * 0x9e3779b1u +
                         static_cast<std::uint32_t>(RoundToInt(point.y * 64)) * 0x85ebca77u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    return static_cast<float>(hash >> 16) / 0x8000 - 1;
}

Outline Outline::Around(std::vector<Vec2> corners) {
    Outline outline{std::move(corners), true};
    // The sum is twice the signed area, negative for a clockwise ring: (0,0), (0,1), (1,1), (1,0)
    // gives -2 and is reversed.
    float area = 0;
    for (int i = 0; i < outline.SegmentCount(); ++i)
        area += Cross(outline.At(i), outline.At(i + 1));
    if (area < 0)
        std::ranges::reverse(outline.Points);
    return outline;
}

Outline Outline::Roughened(float longest) const {
    Outline rough{{}, IsClosed};
    for (int i = 0; i < SegmentCount(); ++i)
        Bend(At(i), At(i + 1), longest, rough.Points);
    // Bend leaves out the end of each stretch. A closed ring already has that point as its first,
    // but an open line would lose its last one. An open outline therefore needs at least one
    // point.
    if (!IsClosed)
        rough.Points.push_back(Points.back());
    return rough;
}

Outline Outline::Smoothed() const {
    Outline smooth{{}, IsClosed};
    for (int i = 0; i < SegmentCount(); ++i) {
        // Each stretch keeps only its middle half, so a closed square becomes eight points, and an
        // open line from 0 to 4 runs from 1 to 3.
        smooth.Points.push_back(Lerp(At(i), At(i + 1), 0.25f));
        smooth.Points.push_back(Lerp(At(i), At(i + 1), 0.75f));
    }
    return smooth;
}

Vec2 Outline::At(int index) const {
    const int count = static_cast<int>(Points.size());
    // Adding the count once lets a closed outline take -1, as RightAt does at index 0.
    return Points[IsClosed ? (index + count) % count : Clamp(index, 0, count - 1)];
}

Vec2 Outline::RightAt(int index) const {
    // At an open end, At returns the same point twice, so that side adds nothing and the other
    // stretch alone gives the direction.
    const Vec2 sum = RightOf(At(index) - At(index - 1)) + RightOf(At(index + 1) - At(index));
    const float length = Length(sum);
    return length > 0 ? sum / length : Vec2();
}

std::vector<Vec2> Outline::Triangles() const {
    std::vector<Vec2> triangles;
    std::vector<Vec2> ring = Points;
    // Cuts one corner off at a time, so n corners give n - 2 triangles: a square gives two, or six
    // points. `misses` counts the failures since the last cut; once they exceed the ring's size a
    // corner is cut regardless, which guarantees an end.
    for (std::size_t at = 0, misses = 0; ring.size() >= 3; ++at) {
        at %= ring.size();
        const Vec2 before = ring[(at + ring.size() - 1) % ring.size()];
        const Vec2 after = ring[(at + 1) % ring.size()];
        // An outline that crosses itself runs out of ears, and then any corner must do.
        if (!IsEar(ring, before, ring[at], after) && ++misses <= ring.size())
            continue;
        triangles.insert(triangles.end(), {before, ring[at], after});
        ring.erase(ring.begin() + at);
        misses = 0;
    }
    return triangles;
}

}  // namespace parapet
