/*
 * Blends soldier poses and works out where a pose puts each piece of the rig. Lerp mixes two poses
 * field by field through the Mix overloads. The SoldierSkeleton constructor then builds outward
 * from the hip: trunk, head and shoulder, weapon, and last the arms that reach for it, while the
 * legs reach from the hip to the ankles.
 */
#include "battle/infantry/figure/soldier_pose.hpp"

namespace parapet {
namespace {

constexpr Limb kArm{11.5f, 11.4f, Bend::Clockwise};
constexpr Limb kLeg{15, 14.5f, Bend::Anticlockwise};
constexpr Vec2 kShoulderOnTorso{0, 17.5f};
constexpr Vec2 kNeckOnTorso{0.4f, 21.5f};
constexpr Vec2 kTriggerOnWeapon{0, -0.8f};
constexpr Vec2 kForegripOnWeapon{11, -0.4f};

// Angles blend as plain numbers with no wrapping: halfway from 170 to -170 is 0, not 180.
Foot Mix(const Foot& from, const Foot& to, float fraction) {
    return {Lerp(from.Ankle, to.Ankle, fraction), Lerp(from.Toe, to.Toe, fraction)};
}

Hand Mix(const Hand& from, const Hand& to, float fraction) {
    return {Lerp(from.Offset, to.Offset, fraction), Lerp(from.Free, to.Free, fraction)};
}

// Values are matched to the fields by position, so a field added to the struct must be added here
// in the same place.
Stance Mix(const Stance& from, const Stance& to, float fraction) {
    return {Lerp(from.Hip, to.Hip, fraction),   Lerp(from.Lean, to.Lean, fraction),
            Mix(from.Near, to.Near, fraction),  Mix(from.Far, to.Far, fraction),
            Lerp(from.Sunk, to.Sunk, fraction), Lerp(from.Shadow, to.Shadow, fraction),
            Lerp(from.Roll, to.Roll, fraction)};
}

Hold Mix(const Hold& from, const Hold& to, float fraction) {
    return {Lerp(from.Weapon, to.Weapon, fraction), Lerp(from.Aim, to.Aim, fraction),
            Lerp(from.Look, to.Look, fraction),     Mix(from.Near, to.Near, fraction),
            Mix(from.Far, to.Far, fraction),        Lerp(from.Grenade, to.Grenade, fraction)};
}

// Free slides the hand's base from the grip at 0 to the shoulder at 1, so a hand lets go of the
// weapon gradually.
PlacedLimb PlaceArm(const Hand& hand, Vec2 shoulder, Vec2 grip) {
    return kArm.Reach(shoulder, Lerp(grip, shoulder, hand.Free) + hand.Offset);
}

}  // namespace

SoldierPose Lerp(const SoldierPose& from, const SoldierPose& to, float fraction) {
    return {Mix(from.Body, to.Body, fraction), Mix(from.Arms, to.Arms, fraction)};
}

SoldierSkeleton::SoldierSkeleton(const SoldierPose& pose) {
    const auto& [body, arms] = pose;
    // Moving the hip to the origin, turning and moving back leaves the hip where it was.
    Roll = Affine::Of(body.Hip, body.Roll) * Affine::Of(-body.Hip);
    Torso = Affine::Of(body.Hip, -body.Lean);
    Head = Affine::Of(Torso.Point(kNeckOnTorso), -arms.Look);

    const Vec2 shoulder = Torso.Point(kShoulderOnTorso);
    // The lean moves the shoulder but turns neither this offset nor the aim. The weapon has to be
    // placed before the arms, whose grips are points on it.
    Weapon = Affine::Of(shoulder + arms.Weapon, arms.Aim);
    NearArm = PlaceArm(arms.Near, shoulder, Weapon.Point(kTriggerOnWeapon));
    FarArm = PlaceArm(arms.Far, shoulder, Weapon.Point(kForegripOnWeapon));

    NearLeg = kLeg.Reach(body.Hip, body.Near.Ankle);
    FarLeg = kLeg.Reach(body.Hip, body.Far.Ankle);
    // Boots sit where the leg really ends, not at the ankle asked for, so they stay joined to the
    // shin.
    NearBoot = Affine::Of(NearLeg.End, body.Near.Toe);
    FarBoot = Affine::Of(FarLeg.End, body.Far.Toe);
}

}  // namespace parapet
