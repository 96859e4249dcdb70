#pragma once

#include "state/upgrade_limits.hpp"
#include "state/vocabulary.hpp"

// The statistics of one kind of unit on one side. The `ForUM_` operations are the steps of the upgrade
// menus: each changes one statistic and holds it at its limit.
namespace parapet {

struct CrewsCharacts {
    float ReloadTime = 0;  // Seconds before the next crew of the kind can be sent.
    float Speed = 0;
    float Accuracy = 0;
    float EnemyDetectionDistance = 0;

    UpgradeResult ForUM_PlusAccuracy(float plus, CrewKind kind);
    UpgradeResult ForUM_PlusSpeed(float plus, CrewKind kind);
    UpgradeResult ForUM_PlusEnemyDetectionDistance(float plus, CrewKind kind);
    UpgradeResult ForUM_PlusReloadTime(float plus, CrewKind kind);

    bool operator==(const CrewsCharacts&) const = default;
};

struct SupportCharacts {
    int StrikesCount = 0;  // Shells in one strike.
    float DeltaTime = 0;   // Seconds between two shells.
    float ReloadTime = 0;  // Seconds between two strikes.
    float AccuracyX = 0;   // Spread around the aimed point: smaller is better.
    float AccuracyY = 0;
    int Damage = 0;

    UpgradeResult ForUM_PlusStrikesCount(int plus, SupportKind kind);
    UpgradeResult ForUM_PlusDamage(int plus, SupportKind kind);
    UpgradeResult ForUM_PlusAccuracy(float plus, SupportKind kind);
    UpgradeResult ForUM_PlusDeltaTime(float plus, SupportKind kind);
    UpgradeResult ForUM_PlusReloadTime(float plus, SupportKind kind);

    bool operator==(const SupportCharacts&) const = default;
};

struct TankCharacts {
    float CannonShootSpeed = 0;  // Seconds between two shots.
    float CannonAccuracy = 0;
    int CannonDamage = 0;
    int RoofArmor = 0;             // Taken off a direct hit.
    int Armor = 0;                 // Taken off a shell that bursts beside the tank.
    float WidthInBattlefield = 0;  // Depth of the band of ground that the tank covers.

    UpgradeResult ForUM_PlusArmor(int plus);
    UpgradeResult ForUM_PlusRoofArmor(int plus);
    UpgradeResult ForUM_PlusCannonDamage(int plus);
    UpgradeResult ForUM_PlusCannonAccuracy(float plus);
    UpgradeResult ForUM_PlusCannonShootSpeed(float plus);

    bool operator==(const TankCharacts&) const = default;
};

struct OfficerCharacts {
    float CommandLevel = 0;  // What each living officer adds to his side's bonus.

    UpgradeResult ForUM_PlusCommandLevel(float plus);

    bool operator==(const OfficerCharacts&) const = default;
};

struct AssaultCharacts {
    int GrenadeDamage = 0;

    static bool CheckLimitForGrenadeDamage(int newValue);
    UpgradeResult ForUM_PlusGrenadeDamage(int plus);

    bool operator==(const AssaultCharacts&) const = default;
};

struct MinesCharacts {
    int Damage = 0;

    UpgradeResult ForUM_PlusDamage(int plus);

    bool operator==(const MinesCharacts&) const = default;
};

inline constexpr ByCrew<CrewsCharacts> kDefaultCrews{{
    {2, 1.4f, 30, 10},
    {2, 1.4f, 40, 9},
    {2, 1.4f, 22.5f, 11},
    {2, 1.4f, 65, 19},
    {2, 1.4f, 40, 12},
    {30, 0.8f, 10, 15},
}};

inline constexpr ByCrew<CrewsCharacts> kTutorialCrews{{
    {2, 1.4f, 30, 10},
    {2, 1.4f, 40, 8},
    {2, 1.4f, 20, 9},
    {2, 1.4f, 50, 15},
    {2, 1.4f, 40, 15},
    {2, 0.8f, 10, 15},
}};

inline constexpr BySupport<SupportCharacts> kDefaultSupports{{
    {9, 1.0f, 15, 4, 0, 200},
    {5, 1.5f, 25, 6, 0, 400},
    {5, 1.0f, 20, 3, 2, 400},
    {2, 4.0f, 20, 20, 0, 300},
}};

inline constexpr TankCharacts kDefaultTank{4, 50, 200, 50, 100, 0.8f};
inline constexpr OfficerCharacts kDefaultOfficer{1};
inline constexpr AssaultCharacts kDefaultAssault{100};
inline constexpr MinesCharacts kDefaultMines{100};

}  // namespace parapet
