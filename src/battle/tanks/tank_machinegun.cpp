/*
 * Turns a tank's machine gun towards the enemy's front-most man or tank and fires in bursts once
 * it points there. The tank's state decides which routine keeps running, and each fixed step
 * either turns the gun or, if no turn was needed, passes on to the shot countdown. A shot shows
 * the muzzle flash and sends its damage through the tank. The tracer inside the flash then hides
 * it again.
 */
#include "battle/tanks/tank_machinegun.hpp"

#include "battle/sound/audio_controller.hpp"
#include "battle/tanks/tank.hpp"
#include "battle/units/units_controller.hpp"

namespace parapet {
namespace {

// Degrees per fixed step, not per second.
constexpr float kRotationSpeed = 0.3f;
constexpr float kHighestAngle = 50;
constexpr float kLowestAngle = 310;
constexpr float kAimTolerance = 5;

constexpr int kBurstLength = 6;
constexpr int kDamageToInfantry = 100;
constexpr int kDamageToTank = 1;

// A tank is aimed at so much higher than its base, and so much nearer.
constexpr float kTankAimOffset = 2;

// The arc runs from 310 through 0 to 50, so its limits are tested as two ranges. The result is not
// wrapped here: 359.9 turned upward gives 360.2, and 0.1 turned downward gives -0.2.
float RotateTowards(float angle, bool upward) {
    if (upward && (angle + kRotationSpeed < kHighestAngle || angle > kLowestAngle))
        return angle + kRotationSpeed;
    if (angle < kHighestAngle || angle - kRotationSpeed > kLowestAngle)
        return angle - kRotationSpeed;
    return angle;
}

}  // namespace

float MachinegunAngleTo(Vec2 gun, Vec2 target, float direction) {
    // The horizontal part is reversed so that the jump in AngleOf lies behind the tank. For a
    // target 10 ahead and 10 above, {-10, 10} has the angle 135, which gives 45; for one 10 below,
    // -135 gives 315.
    return 180 - AngleOf({(gun.x - target.x) * direction, target.y - gun.y});
}

std::optional<float> TurnedMachinegun(float angle, float target) {
    // Straight behind, at 180, neither way round is shorter, so the gun counts as aligned and
    // stays put.
    if (angle == 180 || target == 180)
        return {};
    // When the two lie on different sides of the level, the way leads through 0.
    if ((angle < 180) != (target < 180))
        return RotateTowards(angle, target < 180);
    if (std::abs(target - angle) <= kAimTolerance)
        return {};
    return RotateTowards(angle, target > angle);
}

Routine TankMachinegunScript::ShootToUnitFromMachinegun() {
    // When the tank fights both men and a tank, the machine gun takes the men.
    while (tank_.UnitState == TankState::FightingInfantry || tank_.UnitState == TankState::FightingBoth) {
        AimAndShoot(true);
        co_await NextStep{};
    }
}

Routine TankMachinegunScript::ShootToTankFromMachinegun() {
    while (tank_.UnitState == TankState::FightingTank) {
        AimAndShoot(false);
        co_await NextStep{};
    }
}

Routine TankMachinegunScript::StartRotateMachinegunToZero() {
    // The condition itself turns the gun. The state is tested first, so the gun is not turned here
    // once the tank stops driving. Coming down from above, it rests within 5 degrees of level, not
    // exactly at 0.
    while (tank_.UnitState == TankState::Driving && IsNeedRotateMachinegun(0))
        co_await NextStep{};
}

void TankMachinegunScript::AimAndShoot(bool isHuman) {
    Node* target = isHuman ? UnitsControllerScript::GetNearestHumanUnitTR(tank_.EnemySide())
                           : UnitsControllerScript::GetNearestTankUnitTR(tank_.EnemySide());
    // Without a target the gun returns to level, and Shoot still runs its countdown with a null
    // target.
    float angle = 0;
    if (target) {
        const Vec2 offset = isHuman ? Vec2{} : kTankAimOffset * Vec2{-tank_.DirectionMove, 1};
        angle = MachinegunAngleTo(Self().Position(), Vec2{target->Position()} + offset, tank_.DirectionMove);
    }
    if (!IsNeedRotateMachinegun(angle))
        Shoot(target, isHuman);
}

bool TankMachinegunScript::IsNeedRotateMachinegun(float finalRot) {
    const std::optional<float> turned = TurnedMachinegun(Self().LocalAngle(), finalRot);
    if (turned)
        Self().SetLocalAngle(*turned);
    return turned.has_value();
}

// A shot goes only at a target that has been the front-most one for the whole countdown.
void TankMachinegunScript::Shoot(Node* target, bool isHuman) {
    if (!isReloaded_)
        return;
    if (shootTime_ > 0) {
        // The exact comparison works because shootTime_ holds this very constant until the first
        // subtraction, so the target is noted only on the first step of a countdown.
        if (shootTime_ == kNewShootTime && target)
            targetUnitID_ = target->NodeId();
        shootTime_ -= Time::Step;
        return;
    }
    // The countdown restarts before the target is checked, so a change of target costs a whole new
    // countdown.
    shootTime_ = kNewShootTime;
    if (!target || target->NodeId() != targetUnitID_)
        return;
    ActivateBangAndSendDamage(*target, isHuman);
    if (++shootCount_ == kBurstLength) {
        shootCount_ = 0;
        StartRoutine(ReloadMachinegun(Random::Range(1.f, 1.3f)));
    }
}

void TankMachinegunScript::ActivateBangAndSendDamage(Node& target, bool isHuman) {
    AudioControllerScript::AddNewAudioSourceToScene(Self().Position(), UnitSounds::TankMachinegunShootAudioClip,
                                                    SoundPriority::Must, 1, 4, 50);
    // The tracer hides this node after 0.04 seconds, well within the 0.1-second countdown to the
    // next shot.
    Self().Find("Bang").SetActive(true);
    tank_.ShootTowardEnemy(target.ObjectId(), KillType::TankMachinegun,
                           isHuman ? kDamageToInfantry : kDamageToTank, target.Position(), isHuman);
}

Routine TankMachinegunScript::ReloadMachinegun(float relTime) {
    isReloaded_ = false;
    co_await Seconds{relTime};
    isReloaded_ = true;
}

void TankMachinegunTrailScript::OnEnable() {
    constexpr float kLifetime = 0.04f;
    Self().SetLocalAngle(DrawDegrees(-3, 3));
    Self().SetLocalPosition(Vec2{Random::Range(0.4f, 5.f), 0});
    // The tracer is stretched 5 to 15 times while fScalesMod_ is 1, and 2.5 to 7.5 times once
    // OnStart has halved it.
    Self().SetLocalScale({Random::Range(5.f, 15.f) * fScalesMod_, 1});
    StartRoutine(DeactivateBang(kLifetime));
}

Routine TankMachinegunTrailScript::DeactivateBang(float lifetime) {
    co_await Seconds{lifetime};
    // The parent is hidden rather than the tracer itself, so showing the flash again also brings
    // back the tracer and runs OnEnable.
    Self().Parent().SetActive(false);
}

}  // namespace parapet
