#pragma once

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/collider.hpp"

namespace parapet {

// The live colliders of one layer, filed by place. Moves are filed only when the layer is next searched.
//
// The index gives each collider room to move in, and files it anew only when it leaves that room. The contact
// pass keeps, for each trigger, those whose rooms overlap its own, and so looks again only at what has changed
// its room.
class ColliderIndex {
public:
    static ColliderIndex& Of(int layer);
    static CallList<Collider>& Triggers();

    // The triggers that have something near them or inside, or that are not filed.
    static CallList<Collider>& Alert();

    void MarkStale(Collider& collider) { stale_.Join(collider, collider.stalePlace_); }
    void Remove(Collider& collider);

    // Files the moves made since the last call.
    void Refile();

    // Appends the colliders whose bounds overlap `area`.
    void Search(const Rect& area, std::vector<Collider*>& found);

    // ---- For the contact pass

    bool HoldsTriggers() const { return triggerCount_ > 0; }
    void CountTriggers(int change) { triggerCount_ += change; }

    // Each collider whose room has changed since the last call, or that has been left out for its bounds.
    template <class Visit>
    void DrainRelocated(Visit&& visit) {
        relocated_.Drain(visit);
    }

    // Appends the colliders whose rooms overlap `room`.
    void SearchRooms(const Rect& room, std::vector<Collider*>& found) const;

private:
    void File(Collider& collider);
    void Unfile(Collider& collider);

    b2DynamicTree tree_;
    CallList<Collider> stale_;
    CallList<Collider> relocated_;
    int triggerCount_ = 0;
};

}  // namespace parapet
