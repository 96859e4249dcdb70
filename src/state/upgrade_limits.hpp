#pragma once

#include "state/vocabulary.hpp"

namespace parapet {

// The values that no upgrade may pass: ceilings for what upgrades raise, floors for times, spreads and costs.
struct UpgradeMenuLimitValuesList {
    static constexpr int GrenadeDamageLimit = 120;
    static constexpr float OfficerCommandLevelLimit = 100;
    static constexpr ByCrew<float> CrewsAccuracyLimits{100, 100, 100, 100, 100, 100};
    static constexpr ByCrew<int> CrewsCostLimits{10, 10, 10, 10, 10, 500};
    static constexpr ByCrew<float> CrewsGenerationReloadTimeLimits{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 10};
    static constexpr ByCrew<float> CrewsSpeedLimits{1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.4f};
    static constexpr ByCrew<float> CrewsEnemyDetectionLimit{18, 18, 18, 24, 20, 24};
    static constexpr BySupport<float> SupportAccuracyXLimits{1, 1, 1, 1};
    static constexpr BySupport<int> SupportCostLimits{20, 20, 20, 20};
    static constexpr BySupport<int> SupportDamageLimits{1000, 1000, 1000, 9999};
    static constexpr BySupport<float> SupportDeltaTimeLimits{0.5f, 0.5f, 0.5f, 0.5f};
    static constexpr BySupport<float> SupportReloadTimeLimits{5, 5, 5, 5};
    static constexpr BySupport<int> SupportStrikesCountLimits{10, 10, 10, 4};
    static constexpr int TankArmorLimit = 150;
    static constexpr float TankCannonAccuracyLimit = 100;
    static constexpr int TankCannonDamageLimit = 500;
    static constexpr float TankCannonShootSpeedLimit = 1.5f;
    static constexpr int TankRoofArmorLimit = 200;
    static constexpr int MinesCostLimit = 1;
    static constexpr int MineDamageLimit = 250;
};

struct UpgradesReturnValueScript {
    // How much of an upgrade went in before its limit stopped it.
    enum class ReturnValue { Full, Part, Zero };
};
using UpgradeResult = UpgradesReturnValueScript::ReturnValue;

// Adds to a value that may not rise above its ceiling.
template <class T>
constexpr UpgradeResult AddUpTo(T& value, T plus, T ceiling) {
    if (value + plus <= ceiling) {
        value += plus;
        return UpgradeResult::Full;
    }
    const bool hadRoom = value < ceiling;
    value = ceiling;
    return hadRoom ? UpgradeResult::Part : UpgradeResult::Zero;
}

// Adds to a value that may not fall below its floor.
template <class T>
constexpr UpgradeResult AddDownTo(T& value, T plus, T floor) {
    if (value + plus >= floor) {
        value += plus;
        return UpgradeResult::Full;
    }
    const bool hadRoom = value > floor;
    value = floor;
    return hadRoom ? UpgradeResult::Part : UpgradeResult::Zero;
}

}  // namespace parapet
