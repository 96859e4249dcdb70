#pragma once

#include "battle/effects/effect_setup.hpp"

namespace parapet {

class BlastAnimation;
class TankScript;

// Fires at the enemy's front-most tank, which it always hits, or at the ground by his front-most man. The shell
// does not fly: it appears where it strikes.
class TankCannonScript final : public Script {
public:
    explicit TankCannonScript(TankScript& tank) : tank_(tank) {}

    // Each runs for as long as the tank's state suits it. The reload runs only meanwhile.
    Routine ShootToTankFromCannon();
    Routine ShootToUnitFromCannon();

private:
    void OnCreate() override { Reload(); }

    void Reload();
    void Shoot(bool isHuman);
    bool IsTargetInRange(bool isHuman) const;
    Routine ActivateBang_SendProjectile(bool isHuman);
    Routine Recoil();
    void FireAtInfantry();
    void FireAtTank();
    void AddMuzzleSmoke();

    TankScript& tank_;  // tankScript: the tank that carries it.
    float shootTime_ = 0;
};

// The muzzle blast shows for as long as its animation.
using TankBangScript = ShortLivedScript;

struct TankShellSetup {
    bool IsHitTank = false;
    int TankCannonDamage = 0;
};

// A tank's shell where it strikes. On armour it is only a sight; on the ground it hurts every man that it
// touches.
class TankProjectileScript final : public EffectScript<TankShellSetup> {
public:
    explicit TankProjectileScript(BlastAnimation& animation) : animation_(animation) {}

    void OnTriggerEnter(Collider& other) override;

private:
    void Begin(TankShellSetup setup) override;
    Routine ProjectileHitTank();
    Routine ProjectileHitLand();
    Routine PlayAndDeactivate(std::string_view clip);
    void AddDustLines();
    void AddSmoke();

    BlastAnimation& animation_;
    int damage_ = 0;
};

}  // namespace parapet
