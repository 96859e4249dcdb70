#pragma once

#include "battle/effects/effect_setup.hpp"
#include "battle/tanks/tank_model.hpp"
#include "battle/units/unit.hpp"

namespace parapet {

class AudioSource;
class RunningGear;
class TankCannonScript;
class TankMachinegunScript;
class TankSetTrailsScript;

// What a tank has in range. The machine gun prefers infantry and the cannon a tank.
enum class TankState { Driving, FightingTank, FightingInfantry, FightingBoth, Destroyed };

// Asks a tank, under its node's id, to show a heavy hit. It answers with a HullMark.
struct HullHit {
    enum Kind {
        FromAbove,  // Marks the top of the hull at the point's x.
        AntiTank,   // The same, but one that comes in ahead of the hull strikes the front plate.
        AtPoint,
    };

    Vec2 Point;
    float MarkScale = 0;
    float Angle = 0;
    Kind Type = FromAbove;
};

struct HullMark {
    Vec3 Point;
    float Angle = 0;
};

// Makes the hull rock; addressed to the object id of the carcass.
using RockingMessage = MessengerInt<>;

// Drives along its line, slows and stops as enemies come near, and once destroyed burns and fades away.
class TankScript final : public UnitScript {
public:
    static constexpr int kFullHealth = 2000;

    explicit TankScript(const TankModel& model) : model_(model) { iUnitType = CrewKind::Tank; }

    TankState UnitState = TankState::Driving;

    // The tank that a collider belongs to; null for any other collider.
    static TankScript* OwnerOf(const Collider& collider);

    // The heights between which shells and mines find it.
    Between Lane() const;

    // A random place on it for another tank to aim at.
    HullMark DrawAimPoint() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;
    void OnDestroy() override;

    void CheckState();
    void CheckForTanks();
    void CheckForInfantry();
    void DriveOn();
    Routine Accelerate();
    Routine SlowDown(float speedMod, float slowCoef);
    Routine GenerateExhausts(float deltaTime);
    void ChangeTrucksVolume();
    void ATRICTION_MODE_PlayersCrewGetVictoryPoint();

    // Hits and death, in tank_damage.cpp.
    void AddDamageListeners();
    void RemoveListenersOnDisable();
    void GetDamage(KillType killType, int damage);
    void Ricochet();
    HullMark SetNewHitOnCarcas(HullHit hit);
    Vec2 CalculateNewHitPosAndRotation(HullHit& hit) const;
    void StartRocking();
    Routine Rock();
    void TankKilled();
    void LightFires();
    Routine DeactivateTank(float deactTime);
    void LeaveLine();

    const TankModel& model_;
    Node* carcas_ = nullptr;
    Collider* getDamageCol_ = nullptr;
    AudioSource* engine_ = nullptr;
    TankCannonScript* cannon_ = nullptr;          // tankCannonScript
    TankMachinegunScript* machinegun_ = nullptr;  // tankMachScript
    TankSetTrailsScript* trails_ = nullptr;       // _TankSetTrailScript
    std::vector<RunningGear*> runningGear_;
    RoutineId rocking_{};
};

// How much of a hit gets through a tank's armour.
int DamageThroughArmor(KillType killType, int damage, int roofArmor, int armor);

}  // namespace parapet
