#pragma once

#include <array>
#include <optional>
#include <string>

#include "state/upgrade_limits.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// Something that has a price in the endless battle.
struct AtrictionBuyType {
    int Cost = 0;

    // Prices only fall, and stop at `limitValue`.
    UpgradeResult PlusCost(int plussedValue, int limitValue) {
        return AddDownTo(Cost, plussedValue, limitValue);
    }

    bool operator==(const AtrictionBuyType&) const = default;
};

struct AtrictionLockedType : AtrictionBuyType {
    bool IsUnlocked = false;

    void Unlock() { IsUnlocked = true; }

    bool operator==(const AtrictionLockedType&) const = default;
};

// One side's money and upgrades in the endless battle. The values given here are those that it starts with.
struct AtrictionDataForSave {
    struct UpgradesData {
        struct IncomeMoneyCharacts {
            int IncomeMoneyPerSecond = 10;
            ByCrew<int> IncomeMoneyFromMortarKill{10, 10, 10, 10, 30, 100};
            ByCrew<int> IncomeMoneyFromArtilleryKill{10, 10, 10, 10, 30, 100};
            ByCrew<int> IncomeMoneyFromAntiTankKill{10, 10, 10, 10, 30, 100};
            ByInfantry<int> IncomeMoneyFromGasKill{10, 10, 10, 10, 30};

            bool operator==(const IncomeMoneyCharacts&) const = default;
        };

        struct GeneralData {
            bool operator==(const GeneralData&) const = default;
        };

        // The state of each hexagon of the in-battle upgrade menu, line by line.
        struct UpgradeMenuButtonsStates {
            short StartButtonState = 0;
            std::array<short, 25> SniperLine{};
            std::array<short, 25> TankLine{};
            std::array<short, 25> GasLine{};
            std::array<short, 25> ArtilleryLine{};
            std::array<short, 25> AssaultLine{};
            std::array<short, 9> MortarLine{};
            std::array<short, 9> MachinegunLine{};
            std::array<short, 9> AntiTankLine{};
            std::array<short, 25> MoneyLine{};
            std::array<short, 25> MinesLine{};
            std::array<short, 1> RiflemanLine{};
            std::array<short, 1> OfficerLine{};

            bool operator==(const UpgradeMenuButtonsStates&) const = default;
        };

        IncomeMoneyCharacts _IncomeMoneyCharacts;
        AtrictionBuyType Rifleman{50};
        AtrictionLockedType Assault{{50}};
        AtrictionLockedType Machinegun{{30}};
        AtrictionLockedType Sniper{{50}};
        AtrictionBuyType Officer{30};
        GeneralData General;
        AtrictionLockedType _Tanks{{600}};
        AtrictionLockedType Mortar{{80}};
        AtrictionLockedType Artillery{{100}};
        AtrictionLockedType AntiTank{{150}};
        AtrictionLockedType _Gas{{200}};
        AtrictionLockedType _Mines{{10}};
        UpgradeMenuButtonsStates _UpgradeMenuButtonsData;

        AtrictionBuyType& Crew(CrewKind kind);
        bool IsUnlocked(CrewKind kind) const;
        AtrictionLockedType& Support(SupportKind kind);

        bool operator==(const UpgradesData&) const = default;
    };

    UpgradesData Upgrades;
    int Money = 200;

    // Returns 0, or the shortfall as a negative number when the money does not suffice and nothing is paid.
    // Either way the player's HUD is told.
    int PlusMoney(int plussedValue, bool isPlayer);

    bool operator==(const AtrictionDataForSave&) const = default;
};

// The endless battle in progress.
struct AtrictionModeData {
    using DataForSave = AtrictionDataForSave;

    static inline BySide<DataForSave> _DataForSave;
    // The front that was chosen in the menu.
    static inline Front CurrentBattleName = Front::West;

    static void SetCurrentBattleName(Front front) { CurrentBattleName = front; }
    static void InitStartData();

    static int GetCostByIndex(Side side, CrewKind kind);
    static int GetCostByIndex(Side side, SupportKind kind);
    static bool GetIsUnlockedByIndex(Side side, CrewKind kind);
    static bool GetIsUnlockedByIndex(Side side, SupportKind kind);

    static std::string Directory();
    // Leaves the folder there and empty, for a new battle.
    static bool ResetDirectory();
    static bool SaveData();
    static std::optional<BySide<DataForSave>> LoadData();
};

}  // namespace parapet
