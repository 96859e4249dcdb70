/*
 * Reads and improves one battle statistic of one side, whatever kind of unit it belongs to, and
 * names the pictures for subjects and statistics. Improve and Reading are a pair of switches over
 * the same statistics: the first changes the data in BattleData, the second fetches the present
 * value with its limit. Falls tells both Improve and CanImprove which way is better. A new
 * statistic therefore needs a case in both switches, an icon, and a line in Falls if less of it is
 * better.
 */
#include "campaign/upgrades/improvement.hpp"

#include "engine/numbers.hpp"
#include "state/battle_data.hpp"
#include "state/kind_art.hpp"

namespace parapet {

// SupportAccuracy belongs here because it is read as a spread, AccuracyX, where smaller is
// tighter, while CrewAccuracy and CannonAccuracy rise. CannonShootSpeed falls too, despite its
// name. A statistic missing from this list would be made worse by Improve.
bool UnitStat::Falls() const {
    return stat_ == Stat::CrewReload || stat_ == Stat::SupportAccuracy || stat_ == Stat::SupportDeltaTime ||
           stat_ == Stat::SupportReload || stat_ == Stat::CannonShootSpeed;
}

// The comparison is strict, so a value that stands exactly at its limit cannot improve. With a
// limit of 4, a reload time of 4.5 still can and one of 4 cannot; for a rising statistic it is the
// other way round.
bool UnitStat::CanImprove() const {
    const auto [value, limit] = Reading();
    return Falls() ? value > limit : value < limit;
}

UpgradeResult UnitStat::Improve(float step) const {
    const float plus = Falls() ? -step : step;
    // For the statistics that change by whole numbers, such as damage, armour and strikes. A step
    // below one half would round to nothing there.
    const int whole = RoundToInt(plus);
    // Both kinds are worked out for any subject, but only the one that fits has a meaning:
    // AntiTank gives support 8 - 6 = 2, while Tank would give 5 - 6 = -1. The statistic must
    // therefore suit the subject, as the cases below use these kinds as indices without a check.
    const CrewKind crew = CrewOf(subject_);
    const SupportKind support = SupportOf(subject_);
    // A reference, so that the changes reach the side's data. The armour and cannon cases use it
    // whatever the subject is, but the tank's speed, range, accuracy and reload go through the
    // crew cases.
    TankCharacts& tank = BattleData::TankSides[side_];
    switch (stat_) {
    case Stat::CrewAccuracy:
        return BattleData::CrewsSides[crew][side_].ForUM_PlusAccuracy(plus, crew);
    case Stat::CrewSpeed:
        return BattleData::CrewsSides[crew][side_].ForUM_PlusSpeed(plus, crew);
    case Stat::CrewRange:
        return BattleData::CrewsSides[crew][side_].ForUM_PlusEnemyDetectionDistance(plus, crew);
    case Stat::CrewReload:
        return BattleData::CrewsSides[crew][side_].ForUM_PlusReloadTime(plus, crew);
    case Stat::SupportAccuracy:
        return BattleData::SupportSides[support][side_].ForUM_PlusAccuracy(plus, support);
    case Stat::SupportDamage:
        return BattleData::SupportSides[support][side_].ForUM_PlusDamage(whole, support);
    case Stat::SupportDeltaTime:
        return BattleData::SupportSides[support][side_].ForUM_PlusDeltaTime(plus, support);
    case Stat::SupportReload:
        return BattleData::SupportSides[support][side_].ForUM_PlusReloadTime(plus, support);
    case Stat::SupportStrikes:
        return BattleData::SupportSides[support][side_].ForUM_PlusStrikesCount(whole, support);
    case Stat::Armor:
        return tank.ForUM_PlusArmor(whole);
    case Stat::RoofArmor:
        return tank.ForUM_PlusRoofArmor(whole);
    case Stat::CannonAccuracy:
        return tank.ForUM_PlusCannonAccuracy(plus);
    case Stat::CannonDamage:
        return tank.ForUM_PlusCannonDamage(whole);
    case Stat::CannonShootSpeed:
        return tank.ForUM_PlusCannonShootSpeed(plus);
    case Stat::GrenadeDamage:
        return BattleData::AssaultSides[side_].ForUM_PlusGrenadeDamage(whole);
    case Stat::CommandLevel:
        return BattleData::OfficerSides[side_].ForUM_PlusCommandLevel(plus);
    case Stat::MineDamage:
        return BattleData::MinesSides[side_].ForUM_PlusDamage(whole);
    default:
        // Unlock, Cost and Income end here, since they are not kept in BattleData. ApplyHexagon
        // deals with them before it builds a UnitStat.
        throw std::logic_error("not a statistic of a unit");
    }
}

// Fetches the value and its limit together, so that CanImprove compares two numbers of the same
// statistic and Value can drop the limit.
UnitStat::ValueAndLimit UnitStat::Reading() const {
    using Limits = UpgradeMenuLimitValuesList;
    // Some statistics are whole numbers and some are not. Multiplying by 1.f turns both into
    // floats, which the braces would refuse to do silently for an int.
    const auto of = [](auto value, auto limit) { return ValueAndLimit{1.f * value, 1.f * limit}; };
    const CrewKind crew = CrewOf(subject_);
    const SupportKind support = SupportOf(subject_);
    // Only a subject of the right sort is looked up, because the kind of any other would be out of
    // range. The blank that stands in otherwise is not meant to be read: a crew statistic needs a
    // crew, and a support statistic a support.
    const CrewsCharacts men = IsCrew(subject_) ? BattleData::GetCrewsData(side_, crew) : CrewsCharacts{};
    const SupportCharacts guns =
        IsSupport(subject_) ? BattleData::GetSupportData(side_, support) : SupportCharacts{};
    const TankCharacts tank = BattleData::GetTankData(side_);
    switch (stat_) {
    case Stat::CrewAccuracy:
        return of(men.Accuracy, Limits::CrewsAccuracyLimits[crew]);
    case Stat::CrewSpeed:
        return of(men.Speed, Limits::CrewsSpeedLimits[crew]);
    case Stat::CrewRange:
        return of(men.EnemyDetectionDistance, Limits::CrewsEnemyDetectionLimit[crew]);
    case Stat::CrewReload:
        return of(men.ReloadTime, Limits::CrewsGenerationReloadTimeLimits[crew]);
    case Stat::SupportAccuracy:
        return of(guns.AccuracyX, Limits::SupportAccuracyXLimits[support]);
    case Stat::SupportDamage:
        return of(guns.Damage, Limits::SupportDamageLimits[support]);
    case Stat::SupportDeltaTime:
        return of(guns.DeltaTime, Limits::SupportDeltaTimeLimits[support]);
    case Stat::SupportReload:
        return of(guns.ReloadTime, Limits::SupportReloadTimeLimits[support]);
    case Stat::SupportStrikes:
        return of(guns.StrikesCount, Limits::SupportStrikesCountLimits[support]);
    case Stat::Armor:
        return of(tank.Armor, Limits::TankArmorLimit);
    case Stat::RoofArmor:
        return of(tank.RoofArmor, Limits::TankRoofArmorLimit);
    case Stat::CannonAccuracy:
        return of(tank.CannonAccuracy, Limits::TankCannonAccuracyLimit);
    case Stat::CannonDamage:
        return of(tank.CannonDamage, Limits::TankCannonDamageLimit);
    case Stat::CannonShootSpeed:
        return of(tank.CannonShootSpeed, Limits::TankCannonShootSpeedLimit);
    case Stat::GrenadeDamage:
        return of(BattleData::AssaultSides[side_].GrenadeDamage, Limits::GrenadeDamageLimit);
    case Stat::CommandLevel:
        return of(BattleData::OfficerSides[side_].CommandLevel, Limits::OfficerCommandLevelLimit);
    case Stat::MineDamage:
        return of(BattleData::MinesSides[side_].Damage, Limits::MineDamageLimit);
    default:
        throw std::logic_error("not a statistic of a unit");
    }
}

// Only the crews look different from country to country; for all other subjects the country is
// ignored. Region has no test of its own and takes the territory picture at the end.
std::string SubjectIcon(Subject subject, Country country) {
    if (IsCrew(subject))
        return IconOf(country, CrewOf(subject));
    if (IsSupport(subject))
        return IconOf(SupportOf(subject));
    if (subject == Subject::Mines)
        return "icons/mine";
    return subject == Subject::Intellegence ? "icons/intellegence" : "upgrades/territory";
}

// Statistics that mean the same to the player share a picture, so the name does not lead back to
// one Stat: "pace" serves both SupportDeltaTime and CannonShootSpeed. Unlock is the one without an
// entry and gets the general upgrade picture.
std::string StatIcon(Stat stat) {
    constexpr std::pair<Stat, const char*> kIcons[] = {
        {Stat::Cost, "cost"},
        {Stat::Income, "income"},
        {Stat::CrewAccuracy, "accuracy"},
        {Stat::CrewSpeed, "speed"},
        {Stat::CrewRange, "range"},
        {Stat::CrewReload, "reload"},
        {Stat::SupportAccuracy, "accuracy"},
        {Stat::SupportDamage, "damage"},
        {Stat::SupportDeltaTime, "pace"},
        {Stat::SupportReload, "reload"},
        {Stat::SupportStrikes, "strikes"},
        {Stat::Armor, "armor"},
        {Stat::RoofArmor, "roof_armor"},
        {Stat::CannonAccuracy, "accuracy"},
        {Stat::CannonDamage, "damage"},
        {Stat::CannonShootSpeed, "pace"},
        {Stat::GrenadeDamage, "grenade"},
        {Stat::CommandLevel, "command"},
        {Stat::MineDamage, "damage"},
    };
    for (const auto& [pictured, name] : kIcons) {
        if (pictured == stat)
            return std::string("upgrades/") + name;
    }
    return "upgrades/upgrade";
}

}  // namespace parapet
