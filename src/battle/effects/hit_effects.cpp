/*
 * Runs the small traces of hits on the battlefield: dust where bullets strike, blood, and the
 * weapons that fallen men drop. Each script resets its clock and opacity when it is enabled,
 * changes its object every frame and hides it when its time is over. A weapon also waits for a
 * message that starts its fall, which runs as a routine beside the fading. The registration at the
 * end ties these scripts to their pictures and paths.
 */
#include "battle/effects/hit_effects.hpp"

#include "battle/field/all.hpp"
#include "battle/infantry/figure/uniform.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/random.hpp"
#include "engine/scene/prefabs.hpp"

namespace parapet {
namespace {

constexpr float kSplashLife = 0.66667f;
constexpr float kSplashMarginToHorizon = 0.2f;

constexpr float kBloodLife = 0.5f;
constexpr float kBloodGrowth = 0.0625f;

constexpr float kWeaponLife = 4;
constexpr float kWeaponFadeTime = 2;
constexpr float kGravity = 10;

// Clamping lets callers pass more than 1 to stay opaque for a while, as the falling weapon does.
void Fade(Node& effect, float alpha) {
    effect.SetTint(kWhite.WithAlpha(Clamp(alpha, 0.f, 1.f)));
}

void RegisterBlood(const char* path, float scale) {
    Prefabs::Register(path, [scale](Node& root) {
        // In front of the man that it comes from.
        root.SetLocalScale(scale).Add("Sprite", {}, -0.00002f).Attach<SpriteRenderer>("effects/blood_spray");
        root.Attach<BangBloodScript>();
    });
}

void RegisterWeapon(Country country, CrewKind kind) {
    // The path comes from the same function that others can ask for it, so the two can't drift
    // apart.
    Prefabs::Register(FallingRifleScript::PathFor(country, kind), [country, kind](Node& root) {
        root.Attach<SpriteRenderer>(Uniform::Of(country, kind).Weapon);
        root.Attach<FallingRifleScript>();
    });
}

}  // namespace

void BulletSplashScript::OnEnable() {
    scaleMod_ = Random::Range(0.8f, 1.2f);
    currentLifeTime_ = kSplashLife;
    Fade(Self(), 1);
    // Only splashes well above the horizon are moved. With the horizon at 3, one at 3.1 stays and
    // one at 3.5 goes to 2.8. The position must therefore be set before the object is shown.
    if (const float horizon = ALL::GameplayArea[1].y; Self().Position().y > horizon + kSplashMarginToHorizon)
        Self().SetY(horizon - kSplashMarginToHorizon);
}

void BulletSplashScript::OnFrame() {
    currentLifeTime_ -= Time::Delta();
    if (currentLifeTime_ <= 0) {
        Self().SetActive(false);
        return;
    }
    // Over a whole life this adds about scaleMod_ to the scale, whatever the frame rate: a splash
    // of 0.6 ends between 1.4 and 1.8.
    Self().SetLocalScale(Self().LocalScale() + Time::Delta() / kSplashLife * scaleMod_);
    Fade(Self(), currentLifeTime_ / kSplashLife);
}

// Here the time counts up, while the splash and the weapon count down.
void BangBloodScript::OnEnable() {
    lifetime_ = 0.001f;
    Fade(Self(), 1);
}

void BangBloodScript::OnFrame() {
    if (lifetime_ >= kBloodLife) {
        Self().SetActive(false);
        return;
    }
    // It grows by the frame, not by the second.
    if (Time::Delta() == 0)
        return;
    // The growth isn't multiplied by the frame's time, so it depends on the frame rate: half a
    // second adds about 0.47 at 60 frames a second, but about half that at 30.
    lifetime_ += Time::Delta();
    Self().SetLocalScale(Self().LocalScale() + lifetime_ * kBloodGrowth);
    Fade(Self(), 1 - lifetime_ / kBloodLife);
}

// Only machine guns differ by country; rifles and pistols share one name each.
std::string FallingRifleScript::NameFor(Country country, CrewKind kind) {
    if (kind == CrewKind::Machinegun)
        return country == Country::German ? "FallingGermanMachinegun" : "FallingBritianMachinegun";
    return kind == CrewKind::Officer ? "FallingPistol" : "FallingRifle";
}

std::string FallingRifleScript::PathFor(Country country, CrewKind kind) {
    return "Prefabs/GamePrefabs/Units/FallingRifles/" + NameFor(country, kind);
}

// The object's id is the address for the message, so it must be sent after the weapon has been
// shown.
void FallingRifleScript::OnEnable() {
    lifetime_ = kWeaponLife;
    Fade(Self(), 1);
    FallMessage::Listen(Self().ObjectId(), this,
                        &FallingRifleScript::SetPosition_EulerRotation_LocalScaleX_StartFall);
}

void FallingRifleScript::OnFrame() {
    lifetime_ -= Time::Delta();
    // With 4 s to live and a fade time of 2, the weapon stays opaque for 2 s; with 1 s left it is
    // at half.
    Fade(Self(), lifetime_ / kWeaponFadeTime);
    if (lifetime_ <= 0)
        Self().SetActive(false);
}

void FallingRifleScript::SetPosition_EulerRotation_LocalScaleX_StartFall(float surface, float velocityX,
                                                                         float localScaleSign,
                                                                         float targetEulerAngleZ) {
    if (localScaleSign < 0)
        Self().SetLocalScale(Self().LocalScale() * Vec2{-1, 1});

    // A weapon already below the surface counts as having no height to fall.
    const float height = std::max(0.f, Self().Position().y - surface);
    // The steps that a free fall from this height takes: 1.25 gives 0.5 s, which would be 25 steps
    // of 0.02 s.
    const int steps = FloorToInt(std::sqrt(2 * height / kGravity) / Time::Step);
    // Takes the shorter way round: from 350 to 10 degrees gives -20, and as Fall subtracts its
    // share each step, the weapon turns forward by 20. Without a whole step there is no turn,
    // which also avoids dividing by zero.
    const float turn = std::remainder(Self().Angle() - targetEulerAngleZ, 360.f);
    StartRoutine(Fall(surface, velocityX, steps > 0 ? turn / steps : 0));
}

// Stops before a step that would reach the surface or pass it. The weapon then lies there until
// OnFrame hides it.
Routine FallingRifleScript::Fall(float surface, float velocityX, float turnPerStep) {
    for (float speed = 0; Self().Position().y - speed * Time::Step > surface; speed += kGravity * Time::Step) {
        Self().Move(Vec2{velocityX, -speed} * Time::Step).SetAngle(Self().Angle() - turnPerStep);
        co_await NextStep{};
    }
}

void RegisterHitEffectPrefabs() {
    Prefabs::Register(BulletSplashScript::kPath, [](Node& root) {
        root.SetLocalScale(0.6f).Attach<SpriteRenderer>("effects/bullet_dust");
        root.Attach<BulletSplashScript>();
    });
    RegisterBlood(BangBloodScript::kSmallPath, 0.55f);
    RegisterBlood(BangBloodScript::kLargePath, 1.4f);
    for (CrewKind kind : {CrewKind::Rifleman, CrewKind::Machinegun, CrewKind::Officer})
        RegisterWeapon(Country::Britian, kind);
    // The rifle and the pistol are registered already under names that both countries share, so
    // only the machine gun is left.
    RegisterWeapon(Country::German, CrewKind::Machinegun);
}

}  // namespace parapet
