/*
 * Describes how the records of the endless battle are saved. Each `Schema` gives a record's class
 * name in the stream and, where it has its own list, the members in the order in which the struct
 * declares them. `Schema<Upgrades>` joins the income, the arms and the menu buttons, and the root
 * at the end holds both sides' data.
 */
#include "state/purchase_schema.hpp"

namespace parapet {
namespace {

using Upgrades = AtrictionDataForSave::UpgradesData;

// Adjacent literals are joined, so the argument must be a literal too.
// `KIND("IncomeMoneyCharacts")` gives
// "SaveLoadScript+AtrictionModeData+DataForSave+UpgradesData+IncomeMoneyCharacts", where each plus
// sign marks a nested class, as in .NET type names.
#define DATA(name) "SaveLoadScript+AtrictionModeData+DataForSave" name
// A class nested in that of the upgrades.
#define KIND(name) DATA("+UpgradesData+" name)

}  // namespace

namespace nrbf {

template <>
struct Schema<AtrictionBuyType> : PriceMembers {
    static constexpr std::string_view kName = DATA("+AtrictionBuyType");
};

template <>
struct Schema<AtrictionLockedType> : LockedPriceMembers {
    static constexpr std::string_view kName = DATA("+AtrictionLockedType");
};

template <>
struct Schema<Upgrades::GeneralData> {
    // The saved name has a level, `HumanCrews`, that the C++ struct does not have.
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

    // Takes the same five fields as `Members`, so an added income needs a place in both.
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
        ArmsMembers(member, record, kName);
        SAVED(_UpgradeMenuButtonsData);
    }
};

template <>
struct Schema<AtrictionDataForSave> : SideMembers {
    static constexpr std::string_view kName = DATA("");
};

}  // namespace nrbf

// Stands last because C++ wants a specialisation declared before anything would instantiate it.
SAVED_ROOT(BySide<AtrictionDataForSave>);

}  // namespace parapet
