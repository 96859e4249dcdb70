#pragma once

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/collider.hpp"

namespace parapet {

// The live colliders of one layer, filed by place. Moves are filed only when the layer is next searched.
class ColliderIndex {
public:
    static ColliderIndex& Of(int layer);
    static CallList<Collider>& Triggers();

    void MarkStale(Collider& collider) { stale_.Join(collider, collider.stalePlace_); }
    void Remove(Collider& collider);

    // Files the moves made since the last call.
    void Refile();

    // Appends the colliders whose bounds overlap `area`.
    void Search(const Rect& area, std::vector<Collider*>& found);

private:
    void File(Collider& collider);
    void Unfile(Collider& collider);

    b2DynamicTree tree_;
    CallList<Collider> stale_;
};

}  // namespace parapet
