/*
 * Describes how a campaign's upgrades, side records and running totals are stored, and which
 * values are acceptable. Small schemas for prices, stocks and single upgrades come first, and the
 * schema of the upgrades gathers them. Some take their fields from a base or call another schema's
 * Members and add their own, so a change to the shared part reaches each of them. The roots at the
 * end are the pair of side records and the statistics.
 */
#include "state/purchase_schema.hpp"

namespace parapet {
namespace {

using Upgrades = CampainDataForSave::UpgradesData;

// A class nested in that of the upgrades.
#define KIND(name) "CampainDataForSave+UpgradesData+" name

}  // namespace

namespace nrbf {

template <>
struct Schema<BuyType> : PriceMembers {
    static constexpr std::string_view kName = "BuyType";
};

template <>
struct Schema<LockedType> : LockedPriceMembers {
    static constexpr std::string_view kName = "LockedType";
};

template <>
struct Schema<InventoryType> {
    static constexpr std::string_view kName = "InventoryType";

    static void Members(auto member, auto& record) {
        // The fields of a locked price are visited first and the stock's own two after them;
        // Intellegence extends this list in the same way.
        Schema<LockedType>::Members(member, record);
        SAVED(PurchasedOnNextRound);
        SAVED(CurrentValue);
    }

    static bool IsValid(const InventoryType& record) {
        // The opponent lays mines by its plan without owning them, so a stock may be below 0.
        return IsPrice(record.Cost) && AreBalances(record.PurchasedOnNextRound, record.CurrentValue);
    }
};

template <>
struct Schema<Upgrades::GeneralData> {
    // KIND joins neighbouring string literals, giving
    // "CampainDataForSave+UpgradesData+HumanCrews+General" here. Its argument must therefore be a
    // literal, not a variable.
    static constexpr std::string_view kName = KIND("HumanCrews+General");

    // There are no fields to store, so both parameters stay unnamed.
    static void Members(auto, auto&) {}
};

template <>
struct Schema<Upgrades::Trenches> {
    static constexpr std::string_view kName = KIND("Trenches");

    static void Members(auto member, auto& record) { SAVED(Cost001Point); }

    static bool IsValid(const Upgrades::Trenches& record) { return IsPrice(record.Cost001Point); }
};

template <>
struct Schema<Upgrades::Intellegence> {
    static constexpr std::string_view kName = KIND("Intellegence");

    static void Members(auto member, auto& record) {
        Schema<InventoryType>::Members(member, record);
        SAVED(NumberOfDivorcingDays);
    }

    static bool IsValid(const Upgrades::Intellegence& record) {
        // The stock rules apply here too, and the number of days must be at least 1: a record with
        // 0 is refused.
        return Schema<InventoryType>::IsValid(record) && record.NumberOfDivorcingDays > 0;
    }
};

template <>
struct Schema<UpgradeMenuButtonsStates> {
    static constexpr std::string_view kName = KIND("UpgradeMenuButtonsStates");

    static void Members(auto member, auto& record) {
        // The stored names come from a table instead of from the fields. Entry i of kNames belongs
        // to entry i of States, so the two must be reordered or extended together, along with
        // kCount.
        for (std::size_t i = 0; i < UpgradeMenuButtonsStates::kCount; ++i)
            member(UpgradeMenuButtonsStates::kNames[i], record.States[i]);
    }

    static bool IsValid(const UpgradeMenuButtonsStates& record) { return AreCounts(record.States); }
};

template <>
struct Schema<Upgrades::RegionsData> {
    static constexpr std::string_view kName = KIND("RegionsData");

    static void Members(auto member, auto& record) { SAVED(PlussedMoneyPerMove); }

    // An income of 0 is refused, unlike the counts and stocks elsewhere in these schemas.
    static bool IsValid(const Upgrades::RegionsData& record) { return record.PlussedMoneyPerMove > 0; }
};

template <>
struct Schema<Upgrades> {
    static constexpr std::string_view kName = "CampainDataForSave+UpgradesData";

    static void Members(auto member, auto& record) {
        // The arms are visited before the other upgrades, and ArmsMembers is handed this class's
        // name.
        ArmsMembers(member, record, kName);
        SAVED(_Trenches);
        SAVED(_Intellegence);
        // The class name of the marks is given on the spot, whereas Trenches, Intellegence and
        // RegionsData carry theirs in their own schemas.
        SAVED(_Marks, KIND("Marks"));
        SAVED(_UpgradeMenuButtonsData);
        SAVED(_RegionsData);
        SAVED(CurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn);
        SAVED(CurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton);
    }

    // Only the two counters are judged here; the rules for the parts stand in the parts' own
    // schemas.
    static bool IsValid(const Upgrades& record) {
        return AreCounts(record.CurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn,
                         record.CurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton);
    }
};

template <>
struct Schema<CampainDataForSave> : SideMembers {
    static constexpr std::string_view kName = "CampainDataForSave";
};

template <>
struct Schema<CampainStats> {
    static constexpr std::string_view kName = "SaveLoadScript+CampainStats";

    static void Members(auto member, auto& record) {
        SAVED(CrewsLosses);
        SAVED(CrewsProduced);
        SAVED(SupportsSpended);
        SAVED(CrewsRetreatLosses);
    }

    static bool IsValid(const CampainStats& record) {
        // The totals are judged as balances, the looser check that also lets a stock fall below 0.
        return AreBalances(record.CrewsLosses, record.CrewsProduced, record.SupportsSpended,
                           record.CrewsRetreatLosses);
    }
};

}  // namespace nrbf

// Both sides' records form one root, so they are stored and read as a pair.
SAVED_ROOT(BySide<CampainDataForSave>);
SAVED_ROOT(CampainStats);

}  // namespace parapet
