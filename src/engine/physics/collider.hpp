#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/scene/call_list.hpp"
#include "engine/scene/component.hpp"

namespace parapet {

// A convex outline of at most eight corners.
struct Shape {
    static constexpr int kMaxCorners = 8;

    int Count = 0;  // First, so that a box's corners lie next to it.
    std::array<Vec2, kMaxCorners> Corners;

    static Shape Box(Vec2 size, Vec2 centre = {});
    static Shape Oval(Vec2 size, Vec2 centre = {});

    // Pointy-top; `radius` reaches from the centre to a corner.
    static Shape Hexagon(float radius);

    std::span<const Vec2> Points() const { return {Corners.data(), static_cast<std::size_t>(Count)}; }
    Shape Mapped(const Affine& map) const;
    Rect Bounds() const;
    bool Contains(Vec2 point) const;

    // Mapped(map).Bounds(), without making the mapped outline.
    Rect MappedBounds(const Affine& map) const;
};

// Gives its node a shape that queries can find, on the node's layer.
// A trigger also tells the scripts of its own node what enters and leaves it.
class Collider final : public Component {
public:
    enum Kind { Solid, Trigger };

    explicit Collider(const Shape& shape, Kind kind = Solid) : shape_(shape), kind_(kind) {}

    int Id() const { return id_; }

    const Shape& LocalShape() const { return shape_; }

    Shape WorldShape() const;
    Rect Bounds() const;

private:
    friend class ColliderIndex;
    friend struct Physics;

    void Wake() override;
    void Sleep() override;
    bool HearsMoves() const override { return true; }
    void NodeMoved() override;
    void LayerChanged() override;

    // What a move and its filing read comes first: the place in the index, the room and a box's outline.
    int layer_ = 0;  // Where it is filed.
    int stalePlace_ = kNotListed;
    int proxy_ = -1;
    Rect filedBounds_;
    Rect room_;  // Where it may move without being filed anew: the index's own copy, to spare a look at it.
    Shape shape_;
    Kind kind_;
    int relocatedPlace_ = kNotListed;

    int id_ = NewInstanceId();
    int triggerPlace_ = kNotListed;
    int alertPlace_ = kNotListed;
    int spell_ = 0;  // Rises whenever it is switched off, which ends its contacts without a word.

    struct Touch {
        Ref<Collider> Other;
        int Id;
        int Spell;
    };
    std::vector<Touch> inside_;  // By id.

    // Of a trigger: all whose room in the index overlaps its own, and maybe more, some more than once.
    struct Near {
        Ref<Collider> Other;
        int Id;
    };
    std::vector<Near> near_;
};

}  // namespace parapet
