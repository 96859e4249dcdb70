#pragma once

#include <optional>

#include "engine/scripts/script.hpp"

namespace parapet {

class TankScript;

// The gun's own angle, from 0 up to 360, at which it points at `target`. It is 0 straight ahead, whichever way
// the tank drives, and rises as the gun does.
float MachinegunAngleTo(Vec2 gun, Vec2 target, float direction);

// The gun's angle after one step of turning towards `target` within its arc; empty if it is aligned already.
std::optional<float> TurnedMachinegun(float angle, float target);

// Follows the enemy's front-most man or tank, and fires bursts while it points at him.
class TankMachinegunScript final : public Script {
public:
    explicit TankMachinegunScript(TankScript& tank) : tank_(tank) {}

    // Each runs for as long as the tank's state suits it.
    Routine ShootToUnitFromMachinegun();
    Routine ShootToTankFromMachinegun();
    Routine StartRotateMachinegunToZero();

private:
    static constexpr float kNewShootTime = 0.1f;

    void AimAndShoot(bool isHuman);
    // Turns one step, and tells whether it had to.
    bool IsNeedRotateMachinegun(float finalRot);
    void Shoot(Node* target, bool isHuman);
    void ActivateBangAndSendDamage(Node& target, bool isHuman);
    Routine ReloadMachinegun(float relTime);

    TankScript& tank_;  // tankScript: the tank that carries it.
    float shootTime_ = kNewShootTime;
    int targetUnitID_ = 0;
    int shootCount_ = 0;
    bool isReloaded_ = true;
};

// A tracer of random length and lie, the only kind of TrailScript. It shows for an instant, and then hides its
// parent, the muzzle flash.
class TankMachinegunTrailScript final : public Script {
private:
    void OnEnable() override;
    void OnStart() override { fScalesMod_ = 0.5f; }
    Routine DeactivateBang(float lifetime);

    float fScalesMod_ = 1;
};

}  // namespace parapet
