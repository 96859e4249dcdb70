/*
 * Places a two-piece limb by the law of cosines: the root, the joint and the end form a triangle
 * whose sides are the two lengths and the clamped reach.
 */
#include "engine/animation/limb.hpp"

#include <algorithm>

namespace parapet {
namespace {

// Keeps a fully folded limb's direction defined.
constexpr float kShortestReach = 0.001f;

// A direction of (0, -1) gives the axes (1, 0) and (0, 1), so that piece is not turned at all.
Affine Hanging(Vec2 joint, Vec2 direction) {
    return {{-direction.y, direction.x}, -direction, joint};
}

}  // namespace

PlacedLimb Limb::Reach(Vec2 root, Vec2 target) const {
    const float distance = Distance(root, target);
    const Vec2 along = distance > kShortestReach ? (target - root) / distance : Vec2{0, -1};
    const Vec2 across = Joint == Bend::Anticlockwise ? Vec2{-along.y, along.x} : Vec2{along.y, -along.x};
    const float reach =
        Clamp(distance, std::abs(UpperLength - LowerLength) + kShortestReach, UpperLength + LowerLength);

    // Lengths 3 and 4 with a reach of 5 put the joint 1.8 along and 2.4 across.
    const float jointAlong =
        (UpperLength * UpperLength - LowerLength * LowerLength + reach * reach) / (2 * reach);
    const float jointAcross = std::sqrt(std::max(0.f, UpperLength * UpperLength - jointAlong * jointAlong));
    const Vec2 joint = root + along * jointAlong + across * jointAcross;
    const Vec2 end = root + along * reach;
    return {Hanging(root, (joint - root) / UpperLength), Hanging(joint, (end - joint) / LowerLength), end};
}

}  // namespace parapet
