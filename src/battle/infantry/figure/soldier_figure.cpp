/*
 * Draws a soldier from the pose his animator holds at the moment. SoldierFigure::Draw makes a
 * skeleton from that pose and hands its pieces to Painter, which turns art pixels into world units
 * around the feet and puts sprites on the canvas. Later pieces cover earlier ones, so the order of
 * calls in Draw is the depth order, from the far arm to the near one. Injuries swap or drop pieces
 * on the way, and the pose itself knows nothing of them.
 */
#include "battle/infantry/figure/soldier_figure.hpp"

#include <algorithm>

#include "battle/world.hpp"
#include "engine/graphics/canvas.hpp"
#include "engine/scene/node.hpp"

namespace parapet {
namespace {

// Poses count from the ground, while the node sits at the man's pivot, so everything drawn is
// first let down by the pivot's height.
constexpr Vec2 kFeet{0, -world::kManPivotHeight};
constexpr Color kTrenchGloom{0.4f, 0.37f, 0.33f};
constexpr float kFarLimbShade = 0.76f;
constexpr float kFlashTime = 0.08f;
constexpr float kSmokeTime = 0.7f;

struct CommonPieces {
    Sprite Shadow = Sprite::Load("soldiers/shadow");
    Sprite Wound = Sprite::Load("soldiers/wound");
    Sprite Grenade = Sprite::Load("soldiers/grenade");
    Sprite Flash = Sprite::Load("soldiers/muzzle_flash");
    Sprite Smoke = Sprite::Load("soldiers/muzzle_smoke");
};

// The sprites load on the first call and are then shared by all figures.
const CommonPieces& Common() {
    static const CommonPieces pieces;
    return pieces;
}

// The point is taken in the unscaled axes of `place`, so `scale` changes the size of a piece but
// never where it sits.
Affine At(Affine place, Vec2 point, Vec2 scale = {1, 1}) {
    return {place.X * scale.x, place.Y * scale.y, place.Point(point)};
}

// Lays one pose's pieces on the canvas.
struct Painter {
    Canvas& Target;
    const Uniform& Wears;
    Affine Roll;
    Vec2 Feet;

    void Put(Sprite sprite, const Affine& piece, Color color = kWhite) const {
        Affine place = Roll * piece;
        // Only the origin goes from pixels to units. The axes stay as they are because a sprite's
        // size is already in units.
        place.Origin = Feet + place.Origin / Sprite::kPixelsPerUnit;
        Target.Draw(sprite, place, color);
    }

    // It stretches with him as he lies down.
    void Shadow(const Stance& body, const SoldierSkeleton& bones) const {
        // With ankles at -5 and 6, the hip at 0 and the head at 2, back is -8 and front is 12: the
        // shadow is centred on 2 and 28 pixels wide.
        const float back = std::min({body.Near.Ankle.x, body.Far.Ankle.x, body.Hip.x - 8});
        const float front = std::max({body.Near.Ankle.x, body.Far.Ankle.x, bones.Head.Origin.x}) + 6;
        const float width = (front - back + 8) / Sprite::kPixelsPerUnit / Common().Shadow.Size().x;
        Put(Common().Shadow, At({}, {(back + front) / 2, 0.5f}, {width, 1}), kWhite.WithAlpha(body.Shadow));
    }

    void Arm(const PlacedLimb& arm, bool lostForearm, Color color) const {
        Put(Wears.UpperArm, arm.Upper, color);
        Put(lostForearm ? Common().Wound : Wears.Forearm, arm.Lower, color);
    }

    void Leg(const PlacedLimb& leg, const Affine& boot, bool lostShin, bool lostBoot, Color thigh,
             Color shin) const {
        Put(Wears.Thigh, leg.Upper, thigh);
        Put(lostShin ? Common().Wound : Wears.Shin, leg.Lower, shin);
        // A lost shin takes the boot with it, whatever `lostBoot` says, as the wound at the knee
        // already ends the leg.
        if (!lostShin)
            Put(lostBoot ? Common().Wound : Wears.Boot, boot, shin);
    }

    // `since` must be below kSmokeTime, or the alpha turns negative. At 0.35 s the age is 0.5, so
    // the smoke is at full size, has an alpha of 0.35 and has risen 2.5 pixels from the bore.
    void Shot(const Affine& weapon, float since) const {
        const float age = since / kSmokeTime;
        const Vec2 drift{5 + 13 * Eased(Ease::Out, age), 5 * age};
        Put(Common().Smoke, At(weapon, Wears.Muzzle + drift, Vec2{0.5f + age}),
            kWhite.WithAlpha(0.7f * (1 - age)));
        if (since < kFlashTime)
            Put(Common().Flash,
                At(weapon, Wears.Muzzle, Vec2{Wears.FlashScale * (1.15f - 0.5f * since / kFlashTime)}));
    }
};

}  // namespace

// Neither the pose's Roll nor Drift is added here, so for a man who is turned over the caller has
// to apply Roll to the point first.
Vec3 SoldierFigure::ToWorld(Vec2 posePoint) const {
    return {Self().World().Point(kFeet + posePoint / Sprite::kPixelsPerUnit), Self().Position().z};
}

Rect SoldierFigure::LocalBounds() const {
    return {{-1.5f, -1.6f}, {2.2f, 1.5f}};
}

Color SoldierFigure::LegColorIn(const Stance& stance) const {
    return Lerp(LegColor, kTrenchGloom, stance.Sunk);
}

void SoldierFigure::Draw(Canvas& canvas) {
    // Without a clip there is no pose to draw, and the shot at the end reads its marks through
    // this same pointer.
    if (!AR.Playing())
        return;
    const SoldierPose pose = AR.CurrentPose();
    const SoldierSkeleton bones(pose);
    const Painter paint{canvas, uniform_, bones.Roll, kFeet + Drift * Time::SinceStep()};

    if (CastsShadow && pose.Body.Shadow > 0)
        paint.Shadow(pose.Body, bones);
    paint.Arm(bones.FarArm, Injuries.LostFarForearm, kWhite.Shaded(kFarLimbShade));

    if (!Injuries.LostLegs) {
        const Color shin = LegColorIn(pose.Body);
        // The thigh is the shin's colour moved 30% toward white, so a channel of 0.4 becomes 0.58,
        // and it darkens in a trench along with the shin.
        const Color thigh = Lerp(shin, kWhite, 0.3f);
        paint.Leg(bones.FarLeg, bones.FarBoot, Injuries.LostFarShin, false, thigh.Shaded(kFarLimbShade),
                  shin.Shaded(kFarLimbShade));
        paint.Leg(bones.NearLeg, bones.NearBoot, Injuries.LostNearShin, Injuries.LostNearBoot, thigh, shin);
    }

    paint.Put(uniform_.Torso, bones.Torso);
    if (Injuries.Chest)
        paint.Put(Common().Wound, At(bones.Torso, {1.5f, 9}));
    if (Injuries.LostLegs)
        paint.Put(Common().Wound, At(bones.Torso, {0, -5}, {1.6f, 1}));
    paint.Put(Injuries.LostHelmet ? uniform_.BareHead : uniform_.Head, bones.Head);
    if (Injuries.Head)
        paint.Put(Common().Wound, At(bones.Head, {0, 9}));

    // The weapon goes with the near forearm, which holds the trigger; losing the far one leaves it
    // in place.
    if (IsArmed && !Injuries.LostNearForearm)
        paint.Put(uniform_.Weapon, bones.Weapon);
    // The value is blended between keys, so the half makes the grenade appear or vanish at one
    // moment. It is painted before the near arm, which covers it.
    if (pose.Arms.Grenade > 0.5f)
        paint.Put(Common().Grenade, Affine::Of(bones.NearArm.End));
    paint.Arm(bones.NearArm, Injuries.LostNearForearm, kWhite);

    // The shot's age is worked out anew from the clip's time at each draw, so the figure keeps no
    // state for flash or smoke.
    if (const float since = AR.Playing()->SinceMark(AR.ClipTime()); since < kSmokeTime)
        paint.Shot(bones.Weapon, since);
}

}  // namespace parapet
