#include "state/save_schema.hpp"

namespace parapet {
namespace {

using Upgrades = AtrictionDataForSave::UpgradesData;

#define DATA(name) "SaveLoadScript+AtrictionModeData+DataForSave" name
// In the file, each thing that can be bought has a class of its own.
#define KIND(name) DATA("+UpgradesData+" name)

}  // namespace

namespace nrbf {

template <>
struct Schema<AtrictionBuyType> {
    static constexpr std::string_view kName = DATA("+AtrictionBuyType");

    static void Members(auto member, auto& record) { SAVED(Cost); }

    static bool IsValid(const AtrictionBuyType& record) { return IsPrice(record.Cost); }
};

template <>
struct Schema<AtrictionLockedType> {
    static constexpr std::string_view kName = DATA("+AtrictionLockedType");

    static void Members(auto member, auto& record) {
        Schema<AtrictionBuyType>::Members(member, record);
        SAVED(IsUnlocked);
    }

    static bool IsValid(const AtrictionLockedType& record) { return IsPrice(record.Cost); }
};

template <>
struct Schema<Upgrades::GeneralData> {
    static constexpr std::string_view kName = KIND("HumanCrews+General");

    static void Members(auto, auto&) {}
};

template <>
struct Schema<Upgrades::IncomeMoneyCharacts> {
    static constexpr std::string_view kName = KIND("IncomeMoneyCharacts");

    static void Members(auto member, auto& record) {
        SAVED(IncomeMoneyPerSecond);
        SAVED(IncomeMoneyFromMortarKill);
        SAVED(IncomeMoneyFromArtilleryKill);
        SAVED(IncomeMoneyFromAntiTankKill);
        SAVED(IncomeMoneyFromGasKill);
    }

    static bool IsValid(const Upgrades::IncomeMoneyCharacts& record) {
        return AreCounts(record.IncomeMoneyPerSecond, record.IncomeMoneyFromMortarKill,
                         record.IncomeMoneyFromArtilleryKill, record.IncomeMoneyFromAntiTankKill,
                         record.IncomeMoneyFromGasKill);
    }
};

template <>
struct Schema<Upgrades::UpgradeMenuButtonsStates> {
    static constexpr std::string_view kName = KIND("UpgradeMenuButtonsStates");

    static void Members(auto member, auto& record) {
        SAVED(StartButtonState);
        SAVED(SniperLine);
        SAVED(TankLine);
        SAVED(GasLine);
        SAVED(ArtilleryLine);
        SAVED(AssaultLine);
        SAVED(MortarLine);
        SAVED(MachinegunLine);
        SAVED(AntiTankLine);
        SAVED(MoneyLine);
        SAVED(MinesLine);
        SAVED(RiflemanLine);
        SAVED(OfficerLine);
    }
};

template <>
struct Schema<Upgrades> {
    static constexpr std::string_view kName = DATA("+UpgradesData");

    static void Members(auto member, auto& record) {
        SAVED(_IncomeMoneyCharacts);
        SAVED(Rifleman, KIND("HumanCrews+Rifleman"));
        SAVED(Assault, KIND("HumanCrews+Assault"));
        SAVED(Machinegun, KIND("HumanCrews+Machinegun"));
        SAVED(Sniper, KIND("HumanCrews+Sniper"));
        SAVED(Officer, KIND("HumanCrews+Officer"));
        SAVED(General);
        SAVED(_Tanks, KIND("Tanks"));
        SAVED(Mortar, KIND("Supports+Mortar"));
        SAVED(Artillery, KIND("Supports+Artillery"));
        SAVED(AntiTank, KIND("Supports+AntiTank"));
        SAVED(_Gas, KIND("Gas"));
        SAVED(_Mines, KIND("Mines"));
        SAVED(_UpgradeMenuButtonsData);
    }
};

template <>
struct Schema<AtrictionDataForSave> {
    static constexpr std::string_view kName = DATA("");

    static void Members(auto member, auto& record) {
        SAVED(Upgrades);
        SAVED(Money);
    }

    static bool IsValid(const AtrictionDataForSave& record) { return IsMoney(record.Money); }
};

}  // namespace nrbf

SAVED_ROOT(BySide<AtrictionDataForSave>);

}  // namespace parapet
