#pragma once

#include <optional>

#include "engine/physics/physics.hpp"
#include "engine/scripts/script.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

class TankScript;

// What every falling shell has: a "Body", and a "Trail" that fades once it has landed.
class ShellScript : public Script {
protected:
    // Shows the body and the trail anew.
    void OnEnable() override;
    Routine HideBodyAndFadeTrail();
};

// A mortar, artillery or anti-tank shell (MortarProjectileScript, ArtilleryProjectileScript,
// AntiTankProjectileScript). It comes down on a tank in its lane, or else on the ground, and hands over to an
// explosion. It is sent the height at which to land as a float under its object's id.
class ProjectileScript final : public ShellScript {
public:
    ProjectileScript(SupportKind kind, Side side);

private:
    void OnEnable() override;
    void SetSurface(float surface);
    Routine ProjectileFlying();
    // The living tank that the last ray met, if the shell is coming down in its lane.
    TankScript* TankBelow() const;
    bool IsLandToTank() const { return TankBelow() != nullptr; }
    void Land();

    SupportKind supportType_;
    Side side_;
    Vec2 travelPerStep_;
    float surface_ = 0;
    std::optional<RayHit> tankColliderRay_;
};

// A gas shell. It falls into one of two lanes, by its place among its siblings, and opens into its "Cloud".
class GasScript final : public ShellScript {
public:
    static constexpr float kStartCloudScale = 0.2f;

private:
    void OnEnable() override;
    Routine Fall();
    Routine Grow(Node* cloud);
    Routine Linger(Node* cloud);
};

// Poisons a man when he enters the cloud, and again when he leaves it.
class GasSmokeCloudScript final : public Script {
public:
    explicit GasSmokeCloudScript(Side side) : side_(side) {}

    void OnTriggerEnter(Collider& other) override { Dose(other.Self(), true); }
    void OnTriggerLeave(Collider& other) override { Dose(other.Self(), false); }

private:
    void Dose(const Node& footprint, bool isInside) const;

    Side side_;
};

}  // namespace parapet
