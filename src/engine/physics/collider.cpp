/*
 * Builds convex outlines, maps them into the world and tests points against them, and keeps each
 * collider entered in the index of its layer. A move only marks the collider as stale there.
 * Waking, sleeping and changing layer also keep the count of triggers per layer in balance, each
 * adding or taking away exactly what the others expect.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>
#include <functional>

#include "engine/physics/collider_index.hpp"
#include "engine/scene/node.hpp"

namespace parapet {

Shape Shape::Box(Vec2 size, Vec2 centre) {
    const Rect box = Rect::Around(centre, size);
    return {4, {box.Min, Vec2{box.Max.x, box.Min.y}, box.Max, Vec2{box.Min.x, box.Max.y}}};
}

Shape Shape::Oval(Vec2 size, Vec2 centre) {
    // The octagon whose sides touch the ellipse.
    const Vec2 reach = size / (2 * std::cos(Radians(22.5f)));
    // Starting at 22.5 degrees turns sides rather than corners towards the axes. For a size of 2
    // the corners lie about 1.08 from the centre, and the sides 1.
    Shape oval{.Count = kMaxCorners};
    for (int corner = 0; corner < oval.Count; ++corner)
        oval.Corners[corner] = centre + reach * Direction(22.5f + 45.f * corner);
    return oval;
}

Shape Shape::Hexagon(float radius) {
    Shape hexagon{.Count = 6};
    for (int corner = 0; corner < hexagon.Count; ++corner)
        hexagon.Corners[corner] = radius * Direction(30 + 60.f * corner);
    return hexagon;
}

Shape Shape::Mapped(const Affine& map) const {
    Shape mapped{.Count = Count};
    for (int corner = 0; corner < Count; ++corner)
        mapped.Corners[corner] = map.Point(Corners[corner]);
    return mapped;
}

namespace {

// The smallest upright rectangle around the corners, each taken where `place` puts it.
template <class Place>
Rect BoundsOf(std::span<const Vec2> corners, Place place) {
    if (corners.empty())
        return {};
    const Vec2 first = place(corners.front());
    Rect bounds{first, first};
    for (const Vec2& corner : corners.subspan(1)) {
        const Vec2 placed = place(corner);
        bounds.Min = {std::min(bounds.Min.x, placed.x), std::min(bounds.Min.y, placed.y)};
        bounds.Max = {std::max(bounds.Max.x, placed.x), std::max(bounds.Max.y, placed.y)};
    }
    return bounds;
}

}  // namespace

Rect Shape::Bounds() const {
    return BoundsOf(Points(), std::identity{});
}

// Gives the same as Mapped(map).Bounds() without building the mapped shape.
Rect Shape::MappedBounds(const Affine& map) const {
    return BoundsOf(Points(), [&map](Vec2 corner) { return map.Point(corner); });
}

// Inside means on the same side of every edge, whichever way a mirror has turned the outline.
bool Shape::Contains(Vec2 point) const {
    // A point on an edge sets neither flag for that edge, so the outline itself counts as inside.
    // With no corners both flags stay false and nothing is inside. The test holds for convex
    // outlines only.
    bool left = false;
    bool right = false;
    for (int corner = 0; corner < Count; ++corner) {
        const Vec2 edge = Corners[(corner + 1) % Count] - Corners[corner];
        const Vec2 offset = point - Corners[corner];
        const float side = edge.x * offset.y - edge.y * offset.x;
        left |= side > 0;
        right |= side < 0;
    }
    return left != right;
}

Shape Collider::WorldShape() const {
    return shape_.Mapped(Self().World());
}

Rect Collider::Bounds() const {
    return shape_.MappedBounds(Self().World());
}

void Collider::Wake() {
    // Remembers the layer that was joined, so that Sleep and LayerChanged can leave that same
    // index after the node has moved to another layer.
    layer_ = Self().Layer();
    NodeMoved();
    if (kind_ == Trigger) {
        ColliderIndex::Triggers().Join(*this, triggerPlace_);
        ColliderIndex::Of(layer_).CountTriggers(1);
    }
}

void Collider::Sleep() {
    ColliderIndex::Of(layer_).Remove(*this);
    if (kind_ == Trigger) {
        ColliderIndex::Triggers().Leave(triggerPlace_);
        ColliderIndex::Alert().Leave(alertPlace_);
        ColliderIndex::Of(layer_).CountTriggers(-1);
    }
    inside_.clear();
    near_.clear();
    ++spell_;
}

void Collider::NodeMoved() {
    // A collider that is already listed as stale needs no second entry, however often it moves.
    if (stalePlace_ == kNotListed)
        ColliderIndex::Of(layer_).MarkStale(*this);
}

void Collider::LayerChanged() {
    // Removal and the first count need the old layer_, and NodeMoved needs the new one, so layer_
    // changes between them. The list of triggers is shared by all layers and stays as it is.
    ColliderIndex::Of(layer_).Remove(*this);
    if (kind_ == Trigger) {
        ColliderIndex::Of(layer_).CountTriggers(-1);
        ColliderIndex::Of(Self().Layer()).CountTriggers(1);
    }
    layer_ = Self().Layer();
    NodeMoved();
}

}  // namespace parapet
