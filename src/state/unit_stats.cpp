/*
 * Applies single upgrade steps to the statistics of units. Each `ForUM_` method passes its field,
 * the step and the matching limit to `AddUpTo` where a larger value is better, or to `AddDownTo`
 * where a smaller one is, and hands the `UpgradeResult` back. Crew and support records do not
 * store their kind, so the caller must name the kind that the record belongs to, or the wrong
 * limit applies.
 */
#include "state/unit_stats.hpp"

namespace parapet {
namespace {

using Limits = UpgradeMenuLimitValuesList;

}  // namespace

UpgradeResult CrewsCharacts::ForUM_PlusAccuracy(float plus, CrewKind kind) {
    return AddUpTo(Accuracy, plus, Limits::CrewsAccuracyLimits[kind]);
}

UpgradeResult CrewsCharacts::ForUM_PlusSpeed(float plus, CrewKind kind) {
    return AddUpTo(Speed, plus, Limits::CrewsSpeedLimits[kind]);
}

UpgradeResult CrewsCharacts::ForUM_PlusEnemyDetectionDistance(float plus, CrewKind kind) {
    return AddUpTo(EnemyDetectionDistance, plus, Limits::CrewsEnemyDetectionLimit[kind]);
}

// A shorter wait is better, so the limit is a lowest value.
UpgradeResult CrewsCharacts::ForUM_PlusReloadTime(float plus, CrewKind kind) {
    return AddDownTo(ReloadTime, plus, Limits::CrewsGenerationReloadTimeLimits[kind]);
}

UpgradeResult SupportCharacts::ForUM_PlusStrikesCount(int plus, SupportKind kind) {
    return AddUpTo(StrikesCount, plus, Limits::SupportStrikesCountLimits[kind]);
}

UpgradeResult SupportCharacts::ForUM_PlusDamage(int plus, SupportKind kind) {
    return AddUpTo(Damage, plus, Limits::SupportDamageLimits[kind]);
}

UpgradeResult SupportCharacts::ForUM_PlusAccuracy(float plus, SupportKind kind) {
    // `AccuracyX` must be stepped first, because the copy below takes its new value. The result
    // describes the step of `AccuracyX` alone.
    const UpgradeResult result = AddDownTo(AccuracyX, plus, Limits::SupportAccuracyXLimits[kind]);
    // The anti-tank gun alone is aimed in depth as well.
    if (kind == SupportKind::AntiTank)
        AccuracyY = AccuracyX;
    return result;
}

UpgradeResult SupportCharacts::ForUM_PlusDeltaTime(float plus, SupportKind kind) {
    return AddDownTo(DeltaTime, plus, Limits::SupportDeltaTimeLimits[kind]);
}

UpgradeResult SupportCharacts::ForUM_PlusReloadTime(float plus, SupportKind kind) {
    return AddDownTo(ReloadTime, plus, Limits::SupportReloadTimeLimits[kind]);
}

UpgradeResult TankCharacts::ForUM_PlusArmor(int plus) {
    return AddUpTo(Armor, plus, Limits::TankArmorLimit);
}

UpgradeResult TankCharacts::ForUM_PlusRoofArmor(int plus) {
    return AddUpTo(RoofArmor, plus, Limits::TankRoofArmorLimit);
}

UpgradeResult TankCharacts::ForUM_PlusCannonDamage(int plus) {
    return AddUpTo(CannonDamage, plus, Limits::TankCannonDamageLimit);
}

UpgradeResult TankCharacts::ForUM_PlusCannonAccuracy(float plus) {
    return AddUpTo(CannonAccuracy, plus, Limits::TankCannonAccuracyLimit);
}

// Despite its name the field holds seconds between shots, so an upgrade lowers it.
UpgradeResult TankCharacts::ForUM_PlusCannonShootSpeed(float plus) {
    return AddDownTo(CannonShootSpeed, plus, Limits::TankCannonShootSpeedLimit);
}

UpgradeResult OfficerCharacts::ForUM_PlusCommandLevel(float plus) {
    return AddUpTo(CommandLevel, plus, Limits::OfficerCommandLevelLimit);
}

// Takes the finished value, not the step: for a damage of 100 and a step of 20, pass 120. A value
// equal to the limit still passes, and nothing is changed.
bool AssaultCharacts::CheckLimitForGrenadeDamage(int newValue) {
    return newValue <= Limits::GrenadeDamageLimit;
}

UpgradeResult AssaultCharacts::ForUM_PlusGrenadeDamage(int plus) {
    return AddUpTo(GrenadeDamage, plus, Limits::GrenadeDamageLimit);
}

UpgradeResult MinesCharacts::ForUM_PlusDamage(int plus) {
    return AddUpTo(Damage, plus, Limits::MineDamageLimit);
}

}  // namespace parapet
