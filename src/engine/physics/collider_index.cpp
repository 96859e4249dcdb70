/*
 * Keeps the colliders of each layer in a Box2D dynamic tree and answers searches by rectangle. A
 * collider that has moved waits in the stale list until Refile, which Search runs first, works out
 * its new bounds. The tree changes only if these leave its room, and the collider then joins the
 * relocated list for the contact pass to drain. SearchRooms reads the tree as it stands, so its
 * caller must refile beforehand.
 */
#include "engine/physics/collider_index.hpp"

#include "engine/scene/node.hpp"

namespace parapet {
namespace {

std::array<ColliderIndex, 32> layers;
CallList<Collider> triggers;
CallList<Collider> alert;

b2AABB ToBox(const Rect& rect) {
    return {{rect.Min.x, rect.Min.y}, {rect.Max.x, rect.Max.y}};
}

Rect ToRect(const b2AABB& box) {
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Min.x <= inner.Min.x && outer.Min.y <= inner.Min.y && inner.Max.x <= outer.Max.x &&
           inner.Max.y <= outer.Max.y;
}

}  // namespace

// The layer must lie from 0 to 31; the array does not check it.
ColliderIndex& ColliderIndex::Of(int layer) {
    return layers[layer];
}

CallList<Collider>& ColliderIndex::Triggers() {
    return triggers;
}

CallList<Collider>& ColliderIndex::Alert() {
    return alert;
}

// A layer that is seldom searched, or that no trigger notices, seldom empties its lists.
void ColliderIndex::Remove(Collider& collider) {
    // A collider must be in neither list once it has left this layer, or a later drain would file
    // or report it here again.
    stale_.Leave(collider.stalePlace_);
    relocated_.Leave(collider.relocatedPlace_);
    stale_.CloseGapsOnceTheyOutnumberMembers();
    relocated_.CloseGapsOnceTheyOutnumberMembers();
    Unfile(collider);
}

void ColliderIndex::Refile() {
    stale_.Drain([this](Collider& collider) { File(collider); });
}

void ColliderIndex::Search(const Rect& area, std::vector<Collider*>& found) {
    struct Collector {
        const b2DynamicTree& Tree;
        const Rect& Area;
        std::vector<Collider*>& Found;

        bool QueryCallback(int proxy) {
            auto* collider = static_cast<Collider*>(Tree.GetUserData(proxy));
            // The tree answers by its enlarged boxes, so the exact bounds decide here.
            if (collider->filedBounds_.Overlaps(Area))
                Found.push_back(collider);
            return true;
        }
    };
    Refile();
    Collector collector{tree_, area, found};
    tree_.Query(&collector, ToBox(area));
}

void ColliderIndex::SearchRooms(const Rect& room, std::vector<Collider*>& found) const {
    struct Collector {
        const b2DynamicTree& Tree;
        std::vector<Collider*>& Found;

        bool QueryCallback(int proxy) {
            Found.push_back(static_cast<Collider*>(Tree.GetUserData(proxy)));
            return true;
        }
    };
    Collector collector{tree_, found};
    tree_.Query(&collector, ToBox(room));
}

void ColliderIndex::File(Collider& collider) {
    // The tree leaves room ahead of a mover, so a walking man is filed anew only every few dozen steps.
    constexpr float kLookAhead = 8;
    constexpr float kLongestLook = 0.5f;

    const Rect bounds = collider.Bounds();
    const Vec2 size = bounds.Size();
    // An infinite or NaN width or height spoils the sum as well. Such a collider leaves the tree
    // but keeps its last finite filedBounds_, and still counts as relocated so that the contact
    // pass hears of it.
    if (!std::isfinite(size.x + size.y)) {
        Unfile(collider);
        relocated_.Join(collider, collider.relocatedPlace_);
        return;
    }
    // Needs the old filedBounds_, hence its place before the next line. A shift of 0.03 passes
    // 0.24 on to the tree; one of 0.1 would pass 0.8 and is cut to 0.5.
    const Vec2 ahead = (bounds.Min - collider.filedBounds_.Min) * kLookAhead;
    collider.filedBounds_ = bounds;
    if (collider.proxy_ != b2_nullNode && Holds(collider.room_, bounds))
        return;
    if (collider.proxy_ == b2_nullNode)
        collider.proxy_ = tree_.CreateProxy(ToBox(bounds), &collider);
    else
        tree_.MoveProxy(
            collider.proxy_, ToBox(bounds),
            {Clamp(ahead.x, -kLongestLook, kLongestLook), Clamp(ahead.y, -kLongestLook, kLongestLook)});
    // Copied after the tree has changed, since it may have enlarged the box.
    collider.room_ = ToRect(tree_.GetFatAABB(collider.proxy_));
    relocated_.Join(collider, collider.relocatedPlace_);
}

void ColliderIndex::Unfile(Collider& collider) {
    if (collider.proxy_ != b2_nullNode)
        tree_.DestroyProxy(collider.proxy_);
    collider.proxy_ = b2_nullNode;
}

}  // namespace parapet
