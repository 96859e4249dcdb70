#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/collider.hpp"

namespace parapet {

using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << static_cast<int>(layers)) | ... | LayerMask{0});
}

struct RayHit {
    Ref<Collider> Target;
    Vec2 Point;
};

// Questions about the live colliders. All see moves and layer changes at once, also at time scale 0.
struct Physics {
    // Nearest first; among equals, the one made last.
    static std::vector<Collider*> AtPoint(Vec2 point, LayerMask layers);

    // In the order in which they were made, without `collider` itself.
    static std::vector<Collider*> Overlapping(const Collider& collider, LayerMask layers);
    static std::vector<Collider*> Overlapping(const Shape& shape, LayerMask layers);

    // The first collider on the way; a ray that begins inside one hits it where it begins.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers);

    // Which layers the triggers of a layer notice. None, until this is called.
    static void SetNoticed(int triggerLayer, LayerMask layers);

    // The contact pass of a physics step.
    static void ReportContacts();

private:
    struct Contact;
    static void FollowRelocations();
    static void GatherNear(Collider& trigger);
    static void FindContacts(Collider& trigger, std::vector<Contact>& contacts);
};

}  // namespace parapet
