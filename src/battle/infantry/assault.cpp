/*
 * Decides what an assault man does whenever he is due to shoot: raise his weapon, fire, or throw a
 * grenade. SetUnitShootingState picks the state and starts its routine; ThrowGrenade lets go of
 * the grenade partway through the clip, then calls SetUnitShootingState again to go on with the
 * fight. Release works out the target and hands it to the grenade's node.
 */
#include "battle/infantry/assault.hpp"

#include "battle/infantry/grenade.hpp"
#include "battle/units/units_controller.hpp"
#include "battle/world.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

using enum HumanState;

constexpr int kShotsBetweenGrenades = 4;

// In the open a grenade hops on after it lands.
constexpr float kAimShortOfMan = 0.5f;
constexpr float kAimUpTank = 0.2f;

}  // namespace

void AssaultScript::OnCreate() {
    HumanUnitScript::OnCreate();
    grenadeTR_ = Self().Find("Grenade");
}

// Unlike the other kinds, he takes a clip's own length over it whatever his pace.
void AssaultScript::SetUnitShootingState() {
    const bool isInTrench = UnitState == JumpingIntoTrench || IsDownInTrench(UnitState);
    // The count goes back to 0 before the throw, or the call that ends ThrowGrenade would choose
    // another grenade.
    if (ShootCount == kShotsBetweenGrenades) {
        ShootCount = 0;
        UnitState = isInTrench ? ThrowingFromTrench : Throwing;
        StartRoutine(ThrowGrenade(GetAnimationClip(UnitState).Length()));
    } else if (isInTrench || UnitState == Throwing) {
        // A standing throw ends in the braced aim in which Shooting begins, so no Raising comes
        // between.
        UnitState = isInTrench ? ShootingFromTrench : Shooting;
        StartRoutine(Shoot(GetAnimationClip(UnitState).Length()));
    } else {
        UnitState = Raising;
        StartRoutine(StartShooting(GetAnimationClip(UnitState).Length()));
    }
}

Routine AssaultScript::ThrowGrenade(float time) {
    Play(UnitState, time);
    SetMoveSpeed(0);
    // The mark is in clip seconds before the end, while `time` runs in real ones: at speed 2 a
    // mark of 1 is reached with 0.5 left.
    const float thrownAt = kGrenadeThrownMark / Figure().AR.Speed();
    for (; time > Time::Step; time -= Time::Step) {
        // At most one step crosses the moment, so he cannot let go twice.
        if (time > thrownAt && time - Time::Step <= thrownAt)
            Release();
        co_await NextStep{};
    }
    SetUnitShootingState();
}

// Until now the grenade was only part of his clip. With nobody in range it goes as far as he could shoot.
void AssaultScript::Release() {
    Vec3 aim = Self().Position() + Vec3{fShootDistance * DirectionMove, 0, 0};
    bool intoTrench = false;
    if (CheckEnemy(fShootDistance)) {
        const Node& man = *UnitsControllerScript::GetNearestHumanUnitTR(EnemySide());
        intoTrench = UnitsControllerScript::IsNearestUnitInTrench(EnemySide());
        aim = man.Get<HumanUnitScript>().GetDamageColliderTR().Position();
        aim += intoTrench ? Vec3{0, world::kTrenchDepth, 0} : Vec3{-kAimShortOfMan * DirectionMove, 0, 0};
    } else if (CheckTank(fShootDistance)) {
        aim = UnitsControllerScript::GetNearestTankUnitTR(EnemySide())->Position() + Vec3{0, kAimUpTank, 0};
    }

    const SoldierClip& clip = GetAnimationClip(UnitState);
    // Sampled at the mark itself, so the grenade starts from the hand's keyed place wherever in
    // the step the moment fell.
    const Vec2 hand = SoldierSkeleton(clip.Sample(clip.Length() - kGrenadeThrownMark)).NearArm.End;
    grenadeTR_->SetPosition(Figure().ToWorld(hand)).SetActive(true);
    GrenadeScript::ThrowMessage::Broadcast(grenadeTR_->ObjectId(), aim, intoTrench,
                                           BattleData::AssaultSides[MySide].GrenadeDamage);
}

}  // namespace parapet
