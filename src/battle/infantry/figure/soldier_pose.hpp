#pragma once

#include "engine/animation/clip.hpp"
#include "engine/animation/limb.hpp"
#include "engine/geometry.hpp"

// A soldier is posed in the pixels of his art. He faces right, and (0, 0) is the ground under him.
namespace parapet {

struct Foot {
    Vec2 Ankle;
    float Toe = 0;  // Degrees; positive lifts the toe.
};

// What the legs and the trunk do.
struct Stance {
    Vec2 Hip;
    float Lean = 0;  // Degrees forward.
    Foot Near;
    Foot Far;
    float Sunk = 0;    // 1 in a trench, whose darkness swallows the legs.
    float Shadow = 1;  // 0 off the ground.
    float Roll = 0;    // Degrees by which the whole man is turned backward about his hip.
};

// A hand either holds the weapon, and `Offset` is from its grip, or is free, and `Offset` is from the shoulder.
struct Hand {
    Vec2 Offset;
    float Free = 0;
};

// What the arms and the head do.
struct Hold {
    Vec2 Weapon;     // Its trigger, from the shoulder.
    float Aim = 0;   // Degrees above the horizon.
    float Look = 0;  // Degrees below the horizon.
    Hand Near{};
    Hand Far{};
    float Grenade = 0;  // Above a half there is one in the near hand.
};

struct SoldierPose {
    Stance Body;
    Hold Arms;
};

SoldierPose Lerp(const SoldierPose& from, const SoldierPose& to, float fraction);

using SoldierClip = Clip<SoldierPose>;

// Where a pose puts each piece of the rig.
struct SoldierSkeleton {
    explicit SoldierSkeleton(const SoldierPose& pose);

    Affine Roll;  // Applies on top of all the others.
    Affine Torso;
    Affine Head;
    Affine Weapon;
    PlacedLimb NearArm;
    PlacedLimb FarArm;
    PlacedLimb NearLeg;
    PlacedLimb FarLeg;
    Affine NearBoot;
    Affine FarBoot;
};

}  // namespace parapet
