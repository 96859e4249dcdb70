/*
 * Drives a tank and decides what it fights. Each physics step moves it, compares the enemies in
 * range with UnitState, and then passes the distance driven to the running gear and the track
 * marks. A change of state starts the routines that suit it, for speed and for the guns. The speed
 * routines and those of the cannon watch UnitState and end by themselves once it no longer fits,
 * so changing the state is what stops them.
 */
#include "battle/tanks/tank.hpp"

#include "battle/effects/smoke.hpp"
#include "battle/tanks/running_gear.hpp"
#include "battle/tanks/tank_cannon.hpp"
#include "battle/tanks/tank_machinegun.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "foundation/bus/game_event.hpp"
#include "state/attrition_records.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

constexpr float kMaxTrucksVolume = 0.25f;
constexpr float kExhaustInterval = 0.5f;

// Seconds from a standstill to full speed, and back for one slowing routine by itself.
constexpr float kSpeedChangeTime = 10;
// The share of its full speed at which a tank fights.
constexpr float kFightingSpeed = 0.7f;

}  // namespace

// The layer is tested first because the climb of two parents, from the collider over the carcass
// to the tank, holds for colliders on this layer alone.
TankScript* TankScript::OwnerOf(const Collider& collider) {
    if (collider.Self().Layer() != BattleLayers::TankCollider)
        return nullptr;
    return &collider.Self().Parent().Parent().Get<TankScript>();
}

Between TankScript::Lane() const {
    const float y = Self().Position().y;
    return {y, y + BattleData::GetTankData(MySide).WidthInBattlefield};
}

// Plates are given for a hull that faces right. With a DirectionMove of -1, a plate's angle of 30
// becomes -30, which mirrors the hit.
HullMark TankScript::DrawAimPoint() const {
    const auto& areas = model_.ProjectileAreas;
    const HullPlate& area = areas[Random::Range(0, static_cast<int>(areas.size()))];
    const Vec3 point{carcas_->World().Point(area.RandomPoint()), carcas_->Position().z};
    return {InFrontOf(point, 0.00002f), area.Angle * DirectionMove};
}

// Every kind has its parts at the same places, so the tank finds them itself and no kind script has to hand
// them in, the track-mark generator (tankSetTrailScript) among them.
void TankScript::OnCreate() {
    carcas_ = &Self().Find("Carcas");
    getDamageCol_ = &carcas_->Find("Collider").Get<Collider>();
    cannon_ = &carcas_->Find("Cannon").Get<TankCannonScript>();
    machinegun_ = &carcas_->Find("Machinegun").Get<TankMachinegunScript>();
    trails_ = &Self().Find("Trails").Get<TankSetTrailsScript>();
    engine_ = &Self().Get<AudioSource>();
    runningGear_ = Self().GetAll<RunningGear>();
}

// The speed must be zero before Accelerate starts, since that routine starts the engine sound on
// finding a standstill.
void TankScript::OnEnable() {
    Init();
    fMoveSpeed = 0;
    iHealth = kFullHealth;
    StartRoutine(Accelerate());
    StartRoutine(GenerateExhausts(kExhaustInterval));
    AddDamageListeners();
    if (BattleData::BattleMode == BattleData::BattleModes::Atriction) {
        Messenger<>::Listen(GameEvent::AtrictionMode::PLAYERS_CREW_GET_VICTORY_POINT, this,
                            &TankScript::ATRICTION_MODE_PlayersCrewGetVictoryPoint);
    }
}

// The distance is worked out after the checks, from the speed as it stands then. The exact
// comparison with 0 works because SlowDown cuts the speed off at 0. The marks need the signed
// distance on the field, while the gear takes the distance forward.
void TankScript::OnStep() {
    MoveUnit();
    CheckState();
    const float distance = fMoveSpeed * Time::Step;
    if (distance == 0)
        return;
    trails_->TankMoved(distance * DirectionMove);
    for (RunningGear* gear : runningGear_)
        gear->Roll(distance);
}

// Covers a tank that is removed with health left, for instance after reaching the victory point.
void TankScript::OnDestroy() {
    if (BattleData::BattleMode == BattleData::BattleModes::Atriction && iHealth > 0)
        LeaveLine();
}

// Tanks come first, so both checks can act in one step. A driving tank that meets both kinds of
// enemy goes to FightingTank and on to FightingBoth at once, with the cannon on the tank and the
// machine gun on the infantry.
void TankScript::CheckState() {
    if (UnitState == TankState::Destroyed)
        return;
    CheckForTanks();
    CheckForInfantry();
}

// An enemy tank is fought from twice the shoot distance, and stops this one at the shoot distance.
void TankScript::CheckForTanks() {
    const bool isInRange = CheckTank(2 * fShootDistance);
    // In these two states no enemy tank is being fought yet, so one in range is a new target. The
    // branches below deal with a tank already being fought.
    if (UnitState == TankState::Driving || UnitState == TankState::FightingInfantry) {
        if (!isInRange)
            return;
        UnitState = UnitState == TankState::Driving ? TankState::FightingTank : TankState::FightingBoth;
        if (UnitState == TankState::FightingTank)
            machinegun_->StartRoutine(machinegun_->ShootToTankFromMachinegun());
        cannon_->StartRoutine(cannon_->ShootToTankFromCannon());
        StartRoutine(SlowDown(kFightingSpeed, kSpeedChangeTime));
    } else if (CheckTank(fShootDistance)) {
        // This starts another routine in each step that the enemy stays this close, and their
        // braking adds up.
        StartRoutine(SlowDown(0, kSpeedChangeTime));
    } else if (!isInRange && UnitState == TankState::FightingTank) {
        DriveOn();
    } else if (!isInRange) {
        // The enemy tank is gone but infantry remains. The new state ends the cannon's loop
        // against tanks, so its loop against infantry has to be started here.
        UnitState = TankState::FightingInfantry;
        cannon_->StartRoutine(cannon_->ShootToUnitFromCannon());
    }
}

// Infantry is fought from the shoot distance, and stops the tank at half of it.
void TankScript::CheckForInfantry() {
    const bool isInRange = CheckEnemy(fShootDistance);
    if (UnitState == TankState::Driving || UnitState == TankState::FightingTank) {
        if (!isInRange)
            return;
        UnitState = UnitState == TankState::Driving ? TankState::FightingInfantry : TankState::FightingBoth;
        // The cannon turns to infantry only when there is no tank to fight; in FightingBoth it
        // keeps its target, and the machine gun takes the men.
        if (UnitState == TankState::FightingInfantry)
            cannon_->StartRoutine(cannon_->ShootToUnitFromCannon());
        machinegun_->StartRoutine(machinegun_->ShootToUnitFromMachinegun());
        StartRoutine(SlowDown(kFightingSpeed, kSpeedChangeTime));
    } else if (CheckEnemy(fShootDistance / 2)) {
        StartRoutine(SlowDown(0, kSpeedChangeTime));
    } else if (!isInRange && UnitState == TankState::FightingInfantry) {
        DriveOn();
    } else if (!isInRange) {
        UnitState = TankState::FightingTank;
        machinegun_->StartRoutine(machinegun_->ShootToTankFromMachinegun());
    }
}

// The state has to change before Accelerate starts, as its loop runs only while driving. The same
// change ends the slowing routines still at work.
void TankScript::DriveOn() {
    UnitState = TankState::Driving;
    StartRoutine(Accelerate());
    machinegun_->StartRoutine(machinegun_->StartRotateMachinegunToZero());
}

Routine TankScript::Accelerate() {
    // A tank that had merely slowed down still has its engine sound running, so the sound is
    // started only from a standstill.
    if (fMoveSpeed == 0)
        engine_->Play();
    while (fMoveSpeed < fStartUnitMoveSpeed && UnitState == TankState::Driving) {
        fMoveSpeed += fStartUnitMoveSpeed * Time::Step / kSpeedChangeTime;
        ChangeTrucksVolume();
        co_await NextStep{};
    }
}

// Several of these may run at once, and each takes its share: the longer an enemy is close, the harder it
// brakes.
Routine TankScript::SlowDown(float speedMod, float slowCoef) {
    // At a step of 0.02 seconds and a slowCoef of 10, one routine takes off 0.002 of full speed
    // per step, and ten together 0.02. The loop ends at the wanted share of speed or when the tank
    // drives on. The lower limit of 0 matters because the last cut may be larger than the speed
    // left.
    while (fMoveSpeed > fStartUnitMoveSpeed * speedMod && UnitState != TankState::Driving) {
        fMoveSpeed = std::max(fMoveSpeed - fStartUnitMoveSpeed * Time::Step / slowCoef, 0.f);
        ChangeTrucksVolume();
        co_await NextStep{};
    }
    if (fMoveSpeed == 0)
        engine_->Stop();
}

Routine TankScript::GenerateExhausts(float deltaTime) {
    constexpr float kPuffLifetime = 5;
    do {
        co_await Seconds{deltaTime};
        if (fMoveSpeed > 0) {
            // The puff drifts the tank's way but more slowly, so it falls behind: at a speed of
            // 0.5 to the right it gets 0.3 to 0.45.
            const Vec2 drift{fMoveSpeed * DirectionMove * Random::Range(0.6f, 0.9f), Random::Range(0.3f, 0.7f)};
            TankExhaustScript::Emit(carcas_->Find("ExhaustGenerator").Position(),
                                    {kPuffLifetime, drift, kWhite});
        }
    } while (UnitState != TankState::Destroyed);
}

void TankScript::ChangeTrucksVolume() {
    // The volume follows the speed; at the fighting speed of 0.7 it is 0.175.
    engine_->SetVolume(kMaxTrucksVolume * fMoveSpeed / fStartUnitMoveSpeed);
}

// Takes a tank that isn't destroyed off the field, whichever side it is on, but pays its cost back
// only for the player's own.
void TankScript::ATRICTION_MODE_PlayersCrewGetVictoryPoint() {
    if (UnitState == TankState::Destroyed)
        return;
    if (MySide == BattleData::PlayerSide())
        AtrictionModeData::_DataForSave[MySide].PlusMoney(AtrictionModeData::GetCostByIndex(MySide, iUnitType),
                                                          true);
    RemoveListenersOnDisable();
    Self().Parent().Destroy();
}

}  // namespace parapet
