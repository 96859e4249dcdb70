/*
 * Plays out a death on a reusable figure. Enabling it registers the listener, a message then
 * starts Fall or Fly by the cause of death, and both end in Deactivation, which fades the figure
 * and switches its node off. Disabling runs Reset for the next use. The node therefore has to be
 * enabled before it is thrown.
 */
#include "battle/infantry/doll.hpp"

#include <fmt/core.h>

#include "battle/field/all.hpp"
#include "engine/random.hpp"

namespace parapet {
namespace {

// The clips for bullets and grenades end within 1 second and the gas falls at 2.65, so the fade
// starts on a body at rest.
constexpr float kFallTime = 1;
constexpr float kGasFallTime = 3;
constexpr float kFadeTime = 5;
constexpr float kPuddleSpreadTime = 1.5f;

// A push of 1 throws a figure up at this speed, and loses as much each second.
constexpr float kLift = 4;

}  // namespace

std::string DollScript::NameFor(Country country, CrewKind kind) {
    return fmt::format("{}{}Doll", NameOf(country), NameOf(kind));
}

std::string DollScript::PathFor(Country country, CrewKind kind) {
    return fmt::format("Prefabs/GamePrefabs/HumanUnitsDolls/{}Dolls/{}/{}", NameOf(country), NameOf(kind),
                       NameFor(country, kind));
}

void DollScript::OnCreate() {
    figure_ = &Self().Get<SoldierFigure>();
    puddle_ = &Self().Find("Puddle");
}

void DollScript::OnEnable() {
    ThrowMessage::Listen(Self().ObjectId(), this, &DollScript::Throw);
}

void DollScript::Reset() {
    figure_->Injuries = {};
    puddle_->SetActive(false);
    Self().SetTint(kWhite);
}

void DollScript::Throw(float animTime, Vec3 forceXYAndSurface, Death death, Color footsColor) {
    figure_->LegColor = footsColor.WithAlpha(1);
    switch (death.Cause) {
    case KillType::Grenade:
        // The upper bound is excluded, so patterns run from 1 to 15, and the first eight cost him
        // a boot.
        iRandomAnimation_ = Random::Range(1, 16);
        figure_->Injuries.LostNearBoot = iRandomAnimation_ <= 8;
        [[fallthrough]];
    case KillType::Bullet:
    case KillType::TankMachinegun:
        figure_->Injuries.Chest = true;
        StartRoutine(Fall(DollClip(FallFor(death.State, death.Kind, animTime)), kFallTime));
        break;
    case KillType::Gas:
        StartRoutine(Fall(GasFall(GasPostureOf(death.State, death.Kind)), kGasFallTime));
        break;
    case KillType::Blast:
    case KillType::Mine:
        // A mine draws from 9 to 15, the patterns that take shins but leave LostLegs unset.
        iRandomAnimation_ = Random::Range(death.Cause == KillType::Mine ? 9 : 1, 16);
        [[fallthrough]];
    case KillType::TankShellBurst:
        StartRoutine(Fly(forceXYAndSurface));
        break;
    }
}

Routine DollScript::Fall(const SoldierClip& clip, float time) {
    figure_->AR.SetSpeed(1);
    figure_->AR.Play(clip);
    co_await Seconds{time};
    co_await Deactivation(kFadeTime);
}

// He flies against the sign of the push.
Routine DollScript::Fly(Vec3 force) {
    // A push straight up would leave him no side to fly to.
    if (force.x == 0)
        force.x = 1;
    figure_->Injuries = WoundsOfBlast(iRandomAnimation_);

    const bool fliesBackward = force.x * Self().LocalScale().x > 0;
    // Thrown backward with pattern 5 he gets flight 3, with pattern 6 flight 1.
    const int flight = (fliesBackward ? 1 : 2) + (iRandomAnimation_ % 2 == 0 ? 0 : 2);
    figure_->AR.Play(DollClip(fmt::format("DollBang{}", flight)));
    // The push runs out at 4 a second, so he is back at ground height after force.y / 2 seconds,
    // and the one-second flight clip is stretched to fit: a push of 3 gives 1.5 seconds at speed
    // 2/3.
    figure_->AR.SetSpeed(2 / force.y);

    const float surface = force.z;
    Self().SetY(surface + 0.0001f);
    while (surface < Self().Position().y || force.y > 0) {
        Self().Move(Vec2{-force.x, force.y * kLift} * Time::Delta());
        force.y -= kLift * Time::Delta();
        co_await NextFrame{};
    }

    Self().SetZ(ALL::GameplayArea[1].y);
    figure_->AR.SetSpeed(1);
    figure_->AR.Play(DollClip(fmt::format("DollBang{0}_{0}", flight)));
    co_await Deactivation(kFadeTime);
}

// Under where his chest comes to rest.
void DollScript::ShowPuddle() {
    // The last key is where the body will end; after a flight the landing clip has only just begun
    // when this runs.
    const SoldierSkeleton bones(figure_->AR.Playing()->Keys.back().Value);
    const float chestX = (bones.Roll * bones.Torso).Point({0, 10}).x;
    puddle_->SetPosition(Vec2{figure_->ToWorld({chestX, -2})}).SetActive(true);
}

Routine DollScript::Deactivation(float lifetime) {
    // A gas death leaves Injuries.Chest unset, so it shows no blood.
    if (figure_->Injuries.Chest)
        ShowPuddle();
    while (lifetime > Time::Delta()) {
        lifetime -= Time::Delta();
        Self().SetTint(kWhite.WithAlpha(lifetime / kFadeTime));
        puddle_->SetLocalScale(Eased(Ease::Out, std::min(1.f, (kFadeTime - lifetime) / kPuddleSpreadTime)) *
                               1.3f);
        co_await NextFrame{};
    }
    Self().SetActive(false);
}

}  // namespace parapet
