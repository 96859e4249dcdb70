/*
 * Answers questions about the colliders of chosen layers and runs the contact pass of the
 * triggers. A question gathers candidates by their bounds from the index of each layer in the
 * mask, then tests the real outlines and puts the hits in a fixed order. The contact pass first
 * files moves and brings the triggers' near lists up to date, then compares what overlaps each
 * alert trigger with what was inside it before. Scripts hear of the differences only after the
 * last trigger has been compared, so what they change cannot disturb the comparison.
 */
#include "engine/physics/physics.hpp"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <bit>

#include "engine/physics/collider_index.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {
namespace {

// One mask for each trigger layer, empty at the start.
std::array<LayerMask, 32> noticed;
// Makes the next contact pass gather the near lists of the triggers anew, since the old ones were
// made with other masks.
bool noticedChanged = false;

constexpr LayerMask Bit(int layer) {
    return LayerMask{1} << layer;
}

template <class Visit>
void ForEachLayer(LayerMask layers, Visit visit) {
    // Each turn clears the lowest set bit: binary 1010 visits layer 1, becomes 1000, visits layer
    // 3 and ends at zero. An empty mask visits nothing.
    for (; layers; layers &= layers - 1)
        visit(std::countr_zero(layers));
}

void Search(const Rect& area, LayerMask layers, std::vector<Collider*>& found) {
    ForEachLayer(layers, [&](int layer) { ColliderIndex::Of(layer).Search(area, found); });
}

// Filled by hand, since b2PolygonShape::Set refuses the thin outlines of things that grow from nothing.
b2PolygonShape ToPolygon(const Shape& shape) {
    b2PolygonShape polygon;
    polygon.m_radius = 0.001f;  // Without a skin, rounding hides overlaps far from the origin.
    polygon.m_count = shape.Count;
    // Reads three corners, so the outline must have at least that many.
    const Vec2 first = shape.Corners[1] - shape.Corners[0];
    const Vec2 second = shape.Corners[2] - shape.Corners[1];
    // The sign of the first turn tells which way the corners run. With -1 for clockwise outlines,
    // such as mirrored ones, the edges are reversed and the normals below still point outward.
    const float outward = first.x * second.y < first.y * second.x ? -1 : 1;
    for (int corner = 0; corner < shape.Count; ++corner) {
        const Vec2 edge = outward * (shape.Corners[(corner + 1) % shape.Count] - shape.Corners[corner]);
        polygon.m_vertices[corner] = {shape.Corners[corner].x, shape.Corners[corner].y};
        // The normals keep the length of their edge. Box2D's ray cast divides two products with
        // the same normal, so the length cancels out, and its overlap test works from the corners
        // alone.
        polygon.m_normals[corner] = {edge.y, -edge.x};
    }
    return polygon;
}

// The outlines are already in world coordinates, so Box2D is given no further movement or turn.
const b2Transform kInPlace{{0, 0}, b2Rot(0)};

// Keeps those of `found` that really overlap `shape`, other than `itself`, in the order of their ids. A shape
// whose bounds cannot be worked out overlaps nothing, as the index has it, whatever the overlap test would say
// of its corners.
void KeepOverlapping(const Shape& shape, const Collider* itself, std::vector<Collider*>& found) {
    if (found.empty())
        return;
    if (const Vec2 size = shape.Bounds().Size(); !std::isfinite(size.x + size.y)) {
        found.clear();
        return;
    }
    const b2PolygonShape own = ToPolygon(shape);
    std::erase_if(found, [&](const Collider* other) {
        const b2PolygonShape theirs = ToPolygon(other->WorldShape());
        return other == itself || !b2TestOverlap(&own, 0, &theirs, 0, kInPlace, kInPlace);
    });
    // FindContacts relies on this order too, for its binary searches by id.
    std::ranges::sort(found, {}, &Collider::Id);
}

// How far along the segment it first meets the shape, from 0 to 1.
std::optional<float> Meets(const Shape& shape, Vec2 from, Vec2 to) {
    // Box2D reports no hit for a ray that begins inside a polygon, so this case comes first. It
    // also settles a segment of no length.
    if (shape.Contains(from))
        return 0.f;
    b2RayCastOutput hit;
    if (ToPolygon(shape).RayCast(&hit, {{from.x, from.y}, {to.x, to.y}, 1}, kInPlace, 0))
        return hit.fraction;
    return {};
}

}  // namespace

std::vector<Collider*> Physics::AtPoint(Vec2 point, LayerMask layers) {
    std::vector<Collider*> found;
    Search({point, point}, layers, found);
    std::erase_if(found, [point](const Collider* collider) { return !collider->WorldShape().Contains(point); });
    // Equal depths fall back to the negated id: 4 and 9 compare as -4 and -9, so 9 comes first.
    std::ranges::sort(found, {}, [](const Collider* collider) {
        return std::pair(collider->Self().Position().z, -collider->Id());
    });
    return found;
}

std::vector<Collider*> Physics::Overlapping(const Collider& collider, LayerMask layers) {
    std::vector<Collider*> found;
    const Shape shape = collider.WorldShape();
    Search(shape.Bounds(), layers, found);
    KeepOverlapping(shape, &collider, found);
    return found;
}

std::vector<Collider*> Physics::Overlapping(const Shape& shape, LayerMask layers) {
    std::vector<Collider*> found;
    Search(shape.Bounds(), layers, found);
    KeepOverlapping(shape, nullptr, found);
    return found;
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    // The length of the direction does not matter: (3, 4) with a length of 10 is scaled by 10 / 5
    // and ends at (6, 8) from the origin. A zero direction makes the ray a single point instead of
    // dividing by zero.
    const Vec2 end = Length(direction) > 0 ? origin + direction * (length / Length(direction)) : origin;
    std::vector<Collider*> found;
    // Two corners are enough here, as the shape serves only for its bounds and never reaches
    // ToPolygon.
    Search(Shape{2, {origin, end}}.Bounds(), layers, found);
    std::ranges::sort(found, {}, &Collider::Id);

    std::optional<RayHit> first;
    // Above any fraction that Meets can return. As a later hit must be strictly nearer, the lowest
    // id wins a tie.
    float nearest = 2;
    for (Collider* collider : found) {
        const std::optional<float> fraction = Meets(collider->WorldShape(), origin, end);
        if (fraction && *fraction < nearest) {
            nearest = *fraction;
            first = RayHit{collider, Lerp(origin, end, nearest)};
        }
    }
    return first;
}

void Physics::SetNoticed(int triggerLayer, LayerMask layers) {
    // Throws for a layer outside 0 to 31. The new mask takes effect in the next contact pass.
    noticed.at(triggerLayer) = layers;
    noticedChanged = true;
}

// Carries the spells of both sides as they were when the contact was found, so that ReportContacts
// can tell whether either has been switched off since.
struct Physics::Contact {
    Collider* Trigger;
    int TriggerSpell;
    Collider::Touch Touch;
    bool Enters;
};

// Files the moves in the layers of the triggers and in those that they notice, and tells each trigger of what
// has come into its room.
void Physics::FollowRelocations() {
    LayerMask triggerLayers = 0;
    for (int layer = 0; layer < 32; ++layer) {
        if (ColliderIndex::Of(layer).HoldsTriggers())
            triggerLayers |= Bit(layer);
    }
    LayerMask involved = triggerLayers;
    ForEachLayer(triggerLayers, [&involved](int layer) { involved |= noticed[layer]; });
    // Every involved layer must be filed before the first SearchRooms below, which does not file
    // by itself and would otherwise compare old rooms.
    ForEachLayer(involved, [](int layer) { ColliderIndex::Of(layer).Refile(); });
    if (std::exchange(noticedChanged, false))
        ColliderIndex::Triggers().Walk(GatherNear);

    static std::vector<Collider*> found;
    ForEachLayer(involved, [triggerLayers](int layer) {
        // Turns the masks round: from what each trigger layer notices to which trigger layers
        // notice this one.
        LayerMask noticing = 0;
        ForEachLayer(triggerLayers, [&noticing, layer](int triggerLayer) {
            if (noticed[triggerLayer] & Bit(layer))
                noticing |= Bit(triggerLayer);
        });
        ColliderIndex::Of(layer).DrainRelocated([noticing](Collider& moved) {
            // A trigger with a new room looks around for itself. It may also be noticed by others,
            // so it goes on to the search below.
            if (moved.kind_ == Collider::Trigger)
                GatherNear(moved);
            if (moved.proxy_ == b2_nullNode)
                return;
            found.clear();
            ForEachLayer(noticing, [&moved](int triggerLayer) {
                ColliderIndex::Of(triggerLayer).SearchRooms(moved.room_, found);
            });
            for (Collider* trigger : found) {
                // Solid colliders share the layer's tree, so the search finds them too.
                if (trigger->kind_ == Collider::Trigger) {
                    // If the trigger has also gathered this collider itself, it is now listed
                    // twice; FindContacts drops the repeats.
                    trigger->near_.push_back({moved, moved.id_});
                    ColliderIndex::Alert().Join(*trigger, trigger->alertPlace_);
                }
            }
        });
    });
}

// Starts the trigger's list of what is near it afresh. The contact pass looks at it in any case.
void Physics::GatherNear(Collider& trigger) {
    trigger.near_.clear();
    ColliderIndex::Alert().Join(trigger, trigger.alertPlace_);
    if (trigger.proxy_ == b2_nullNode)
        return;
    static std::vector<Collider*> found;
    found.clear();
    ForEachLayer(noticed[trigger.layer_],
                 [&trigger](int layer) { ColliderIndex::Of(layer).SearchRooms(trigger.room_, found); });
    for (Collider* other : found)
        trigger.near_.push_back({other, other->id_});
}

void Physics::FindContacts(Collider& trigger, std::vector<Contact>& contacts) {
    static std::vector<Collider*> found;
    found.clear();
    if (trigger.proxy_ == b2_nullNode) {
        // Left out of the index for its bounds, it looks where it was filed last.
        Search(trigger.filedBounds_, noticed[trigger.layer_], found);
    } else {
        // Those whose rooms no longer overlap its own will come back when they are filed anew.
        const LayerMask layers = noticed[trigger.layer_];
        // Drops what is gone, not filed, on a layer no longer noticed, or out of reach.
        std::erase_if(trigger.near_, [layers, &trigger](const Collider::Near& near) {
            const Collider* other = near.Other.Get();
            return !other || other->proxy_ == b2_nullNode || (layers & Bit(other->layer_)) == 0 ||
                   !other->room_.Overlaps(trigger.room_);
        });
        // Removing repeats works on neighbours only, so the list is sorted first: ids 7, 3, 7
        // become 3, 7.
        std::ranges::sort(trigger.near_, {}, &Collider::Near::Id);
        const auto repeated = std::ranges::unique(trigger.near_, {}, &Collider::Near::Id);
        trigger.near_.erase(repeated.begin(), repeated.end());
        for (const Collider::Near& near : trigger.near_) {
            // Overlapping rooms only mean that the two may touch. The filed bounds are a cheap
            // test before the outlines are built.
            if (near.Other->filedBounds_.Overlaps(trigger.filedBounds_))
                found.push_back(near.Other.Get());
        }
    }
    if (found.empty() && trigger.inside_.empty())
        return;
    // A trigger whose own bounds cannot be worked out keeps nothing here, so what was inside it
    // leaves below.
    KeepOverlapping(trigger.WorldShape(), &trigger, found);

    std::vector<Collider::Touch> before = std::exchange(trigger.inside_, {});
    // A collider switched off and on again since, say from spell 2 to 3, is forgotten here and so
    // enters anew below.
    std::erase_if(before, [](const auto& touch) { return !touch.Other || touch.Other->spell_ != touch.Spell; });
    // Both lists are in the order of ids. With 3 and 5 before and 5 and 8 now, 8 enters, 3 leaves
    // and 5 causes no call.
    for (Collider* other : found) {
        trigger.inside_.push_back({other, other->id_, other->spell_});
        if (!std::ranges::binary_search(before, other->id_, {}, &Collider::Touch::Id))
            contacts.push_back({&trigger, trigger.spell_, trigger.inside_.back(), true});
    }
    for (const Collider::Touch& touch : before) {
        if (!std::ranges::binary_search(found, touch.Id, {}, &Collider::Id))
            contacts.push_back({&trigger, trigger.spell_, touch, false});
    }
}

void Physics::ReportContacts() {
    FollowRelocations();

    // Only the alert triggers can have contacts, and they are looked at in the order in which they were
    // switched on.
    static std::vector<Collider*> due;
    due.clear();
    ColliderIndex::Triggers().CloseGaps();
    // Copied out first, because triggers leave the alert list in the loop below.
    ColliderIndex::Alert().Walk([](Collider& trigger) { due.push_back(&trigger); });
    std::ranges::sort(due, {}, [](const Collider* trigger) { return trigger->triggerPlace_; });
    std::vector<Contact> contacts;
    for (Collider* trigger : due) {
        FindContacts(*trigger, contacts);
        // With nothing near or inside, the trigger need not be looked at again until
        // FollowRelocations finds a room that overlaps its own and puts it back.
        if (trigger->proxy_ != b2_nullNode && trigger->near_.empty() && trigger->inside_.empty())
            ColliderIndex::Alert().Leave(trigger->alertPlace_);
    }

    // Neither lambda captures anything, so the + below can turn both into function pointers of one
    // type, which the choice between them needs.
    const auto enter = [](Script& script, void* other) {
        script.OnTriggerEnter(*static_cast<Collider*>(other));
    };
    const auto leave = [](Script& script, void* other) {
        script.OnTriggerLeave(*static_cast<Collider*>(other));
    };
    for (const Contact& contact : contacts) {
        Collider& other = *contact.Touch.Other;
        // A script called earlier in this loop may switch either side off. That raises its spell,
        // and the contacts still waiting for it are dropped.
        if (contact.Trigger->spell_ == contact.TriggerSpell && other.spell_ == contact.Touch.Spell)
            contact.Trigger->Self().TellScripts(contact.Enters ? +enter : +leave, &other);
    }
}

}  // namespace parapet
