/*
 * Takes a man from the hit that empties his health to the figure that lies in his place. His
 * running routines stop, the cause of death picks the blood, the sound, the fallen weapon and the
 * doll, and his crew is told last. Each cause but gas hides him at once, while a gassed man stays
 * active, staggers and chokes through a clip, and only then gives way to his doll. His state stays
 * as it was at death, since the doll, the weapon and the crew all depend on it.
 */
#include "battle/effects/hit_effects.hpp"
#include "battle/infantry/doll.hpp"
#include "battle/infantry/human_crew.hpp"
#include "battle/infantry/human_unit.hpp"
#include "battle/sound/audio_controller.hpp"
#include "battle/units/units_controller.hpp"
#include "battle/world.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/random.hpp"

namespace parapet {
namespace {

// Out of the 101 numbers from 0 to 100.
constexpr int kCryBelow = 50;
constexpr int kCoughAbove = 20;

constexpr float kGasTransitionTime = 0.25f;
constexpr float kDroppedWeaponAboveFeet = 0.05f;
constexpr Vec2 kChestOnTorso{0, 12};

void AddBlood(int group, Vec3 position, int degrees) {
    EffectsPoolScript::AddObjectToScene(group, position, static_cast<float>(degrees));
}

}  // namespace

void HumanUnitScript::GetDamage(KillType killType, int damage) {
    // A gassed man stays active while he chokes, and further hits must not kill him or report him
    // to his crew again.
    if (iHealth <= 0)
        return;
    // There is no way to choke half-way into or out of a trench.
    const bool isInMidAir = UnitState == HumanState::JumpingIntoTrench || UnitState == HumanState::ClimbingOut;
    if (killType == KillType::Gas && isInMidAir && damage >= iHealth)
        return;
    iHealth -= damage;
    if (iHealth > 0)
        return;

    // Comes before the death is played, because Choke starts routines of its own that this would
    // end.
    StopAllRoutines();
    const int spread = Random::Range(-3, 3);
    switch (killType) {
    case KillType::Bullet:
    case KillType::TankMachinegun:
        FallToBullet(killType);
        break;
    case KillType::Grenade:
        FallToGrenade(spread);
        break;
    case KillType::Blast:
    case KillType::Mine:
    case KillType::TankShellBurst:
        BeThrown(killType, spread);
        break;
    case KillType::Gas:
        Choke();
        break;
    }
    // Hidden after his pose has been read for the blood and the weapon, and before the crew hears
    // of it, whose cry looks for the first man still active.
    if (killType != KillType::Gas)
        Self().SetActive(false);
    humanCrewScript_->UnitKilled(Self(), UnitState, killType);
}

void HumanUnitScript::FallToBullet(KillType killType) {
    const bool byRifle = killType == KillType::Bullet;
    AddDoll(killType, {}, byRifle ? figure_->CurrentLegColor() : kWhite);

    const SoldierSkeleton bones(figure_->AR.CurrentPose());
    AddBlood(UnitsControllerScript::SmallBangBloodIndex, figure_->ToWorld(bones.Torso.Point(kChestOnTorso)),
             Direction(MySide) * Random::Range(-110, -70));
    if (Random::Range(0, 101) < kCryBelow) {
        AudioControllerScript::AddNewAudioSourceToScene(Self().Position(), AnyClipOf(UnitSounds::DieBullet),
                                                        SoundPriority::Optional, 1, 5, 50);
    }
    if (byRifle)
        DropWeapon();
}

void HumanUnitScript::FallToGrenade(int spread) {
    AddDoll(KillType::Grenade, {}, kWhite);
    const SoldierSkeleton bones(figure_->AR.CurrentPose());
    AddBlood(UnitsControllerScript::SmallBangBloodIndex, figure_->ToWorld(bones.NearLeg.End), spread * 3);
    DropWeapon();
}

void HumanUnitScript::BeThrown(KillType killType, int spread) {
    AddDoll(killType, {Random::Range(-3, 3), Random::Range(1.8f, 3.f)}, kWhite);
    if (killType == KillType::Mine)
        AddBlood(UnitsControllerScript::SmallBangBloodIndex, GetDamageColliderTR().Position(), spread * 5);
    else
        AddBlood(UnitsControllerScript::BangBloodIndex, Self().Position(), spread * 10);
}

void HumanUnitScript::Choke() {
    if (Random::Range(0, 101) > kCoughAbove) {
        AudioControllerScript::AddNewAudioSourceToScene(
            Self().Position(), AnyClipOf(UnitSounds::Voices::Coughs), SoundPriority::Optional, 1, 3, 25);
    }
    GetDamageColliderTR().SetActive(false);
    DropWeapon();

    const SoldierClip& choking = DieGasAnimation(GasPostureOf(UnitState, iUnitType));
    figure_->AR.SetSpeed(1);
    // The clip starts at -0.25 s and so reaches its beginning as the fade ends. At speed 1 the
    // whole takes 0.25 s plus its length, which is the wait given to the doll routine below.
    figure_->AR.Play(choking, kGasTransitionTime, -kGasTransitionTime);
    StartRoutine(ChangeMoveSpeed(kGasTransitionTime));
    StartRoutine(WaitForEndOfAnimation_ActivateDoll(kGasTransitionTime + choking.Length()));
}

// He staggers to a halt.
Routine HumanUnitScript::ChangeMoveSpeed(float time) {
    const float startSpeed = fMoveSpeed;
    for (float left = time; left > 0; left -= Time::Delta()) {
        // Scaled from the speed at the start, not the current one, so the slowing is linear: with
        // 0.125 of 0.25 s left he has half of it.
        SetMoveSpeed(startSpeed * left / time);
        co_await NextFrame{};
    }
    SetMoveSpeed(0);
}

Routine HumanUnitScript::WaitForEndOfAnimation_ActivateDoll(float time) {
    co_await Seconds{time};
    AddDoll(KillType::Gas, {}, figure_->CurrentLegColor());
    Self().Destroy();
}

void HumanUnitScript::AddDoll(KillType killType, Vec2 push, Color legColor) {
    const Vec3 position = Self().Position();
    const Node& doll =
        EffectsPoolScript::AddObjectToScene(UnitsControllerScript::DollsIndex[iUnitType][MySide], position);
    // The doll is addressed by its id, so it has to be in the scene first. It learns how much of a
    // posture change was left, and his height travels as the third component of the throw.
    DollScript::ThrowMessage::Broadcast(doll.ObjectId(), currentAnimTime_, Vec3{push, position.y},
                                        Death{UnitState, iUnitType, killType}, legColor);
}

// An officer's pistol falls with him. In a trench a weapon comes to rest against the wall.
void HumanUnitScript::DropWeapon() {
    if (iUnitType == CrewKind::Officer)
        return;
    const SoldierPose pose = figure_->AR.CurrentPose();
    Node& weapon = EffectsPoolScript::AddObjectToScene(
        UnitsControllerScript::FallingWeaponsIndex[iUnitType][MySide],
        figure_->ToWorld(SoldierSkeleton(pose).Weapon.Origin), pose.Arms.Aim * DirectionMove);
    weapon.Get<SpriteRenderer>().SetSprite(figure_->Wears().Weapon);
    // A gassed man is still on view after this and must not be drawn with the weapon that has left
    // his hands.
    figure_->IsArmed = false;

    const float leaning = iUnitType == CrewKind::Machinegun ? 75 : 45;
    // His position is that of his pivot, so the pivot height is taken off to get his feet, and the
    // weapon rests 0.05 above them.
    const float surface = Self().Position().y - world::kManPivotHeight + kDroppedWeaponAboveFeet;
    FallingRifleScript::FallMessage::Broadcast(weapon.ObjectId(), surface, fMoveSpeed * DirectionMove,
                                               DirectionMove,
                                               CurrentlyInTrench() ? leaning * DirectionMove : 0.f);
}

void GetDamageColliderScript::OnCreate() {
    DamageMessage::AddListener(Self().ObjectId(), this, &GetDamageColliderScript::GetDamage);
    InGasMessage::AddListener(Self().NodeId(), this, &GetDamageColliderScript::Set_IsStayInGas_Value);
}

void GetDamageColliderScript::GetDamage(KillType killType, int damage) {
    DamageMessage::Broadcast(Self().Parent().ObjectId(), killType, damage);
}

}  // namespace parapet
