#pragma once

#include <string>

#include "state/upgrade_limits.hpp"

// What the two upgrade menus can improve.
namespace parapet {

// The crews and then the supports, each in the order of their kinds.
enum class Subject {
    Rifleman,
    Assault,
    Machinegun,
    Sniper,
    Officer,
    Tank,
    Mortar,
    Artillery,
    AntiTank,
    Gas,
    Mines,
    Intellegence,
    Region,
};

enum class Stat {
    // Kept in the campaign's or the endless battle's own record.
    Unlock,
    Cost,
    Income,

    // Kept in BattleData.
    CrewAccuracy,
    CrewSpeed,
    CrewRange,
    CrewReload,
    SupportAccuracy,
    SupportDamage,
    SupportDeltaTime,
    SupportReload,
    SupportStrikes,
    Armor,
    RoofArmor,
    CannonAccuracy,
    CannonDamage,
    CannonShootSpeed,
    GrenadeDamage,
    CommandLevel,
    MineDamage,
};

constexpr bool IsCrew(Subject subject) {
    return subject <= Subject::Tank;
}

constexpr bool IsSupport(Subject subject) {
    return subject >= Subject::Mortar && subject <= Subject::Gas;
}

constexpr CrewKind CrewOf(Subject subject) {
    return static_cast<CrewKind>(subject);
}

constexpr SupportKind SupportOf(Subject subject) {
    return static_cast<SupportKind>(IndexOf(subject) - IndexOf(Subject::Mortar));
}

// One of the statistics in BattleData, on one side.
class UnitStat {
public:
    UnitStat(Subject subject, Stat stat, Side side) : subject_(subject), stat_(stat), side_(side) {}

    // Makes it better by a positive `step`, as far as its limit: times and spreads fall, all else rises.
    UpgradeResult Improve(float step) const;

    float Value() const { return Reading().Value; }
    bool CanImprove() const;

private:
    struct ValueAndLimit {
        float Value;
        float Limit;
    };

    ValueAndLimit Reading() const;
    bool Falls() const;

    Subject subject_;
    Stat stat_;
    Side side_;
};

// Sprite names.
std::string SubjectIcon(Subject subject, Country country);
std::string StatIcon(Stat stat);

}  // namespace parapet
