/*
 * Describes how the unit statistics and the quit record of a battle are stored in a save, and
 * which values are acceptable. For each type a Schema gives the stored class name, walks the saved
 * fields in Members and judges a record in IsValid. Members takes the record as auto&, so one list
 * of fields serves const and mutable records alike. The six statistics are marked as value types,
 * the quit record is not. The roots at the end name the whole tables and pairs built from these
 * records.
 */
#include "state/save_schema.hpp"

namespace parapet {
namespace nrbf {

template <>
struct Schema<CrewsCharacts> {
    static constexpr std::string_view kName = "CrewsCharacts";
    static constexpr bool kIsValueType = true;

    static void Members(auto member, auto& record) {
        SAVED(ReloadTime);
        SAVED(Speed);
        SAVED(Accuracy);
        SAVED(EnemyDetectionDistance);
    }

    // Speed alone must be above 0; a reload time, accuracy or detection distance of 0 passes.
    static bool IsValid(const CrewsCharacts& record) {
        return record.ReloadTime >= 0 && record.Speed > 0 && record.Accuracy >= 0 &&
               record.EnemyDetectionDistance >= 0;
    }
};

template <>
struct Schema<SupportCharacts> {
    static constexpr std::string_view kName = "SupportCharacts";
    static constexpr bool kIsValueType = true;

    static void Members(auto member, auto& record) {
        SAVED(StrikesCount);
        SAVED(DeltaTime);
        SAVED(ReloadTime);
        SAVED(AccuracyX);
        SAVED(AccuracyY);
        SAVED(Damage);
    }

    static bool IsValid(const SupportCharacts& record) {
        // The four measures share one test: the smallest must not be below 0, so 0.5, 2, 0 and 1
        // pass while a single -1 fails the record. The braced list needs one common type, so a
        // field of another type cannot join it without a cast.
        return AreCounts(record.StrikesCount, record.Damage) &&
               std::min({record.DeltaTime, record.ReloadTime, record.AccuracyX, record.AccuracyY}) >= 0;
    }
};

template <>
struct Schema<TankCharacts> {
    static constexpr std::string_view kName = "TankCharacts";
    static constexpr bool kIsValueType = true;

    static void Members(auto member, auto& record) {
        SAVED(CannonShootSpeed);
        SAVED(CannonAccuracy);
        SAVED(CannonDamage);
        SAVED(RoofArmor);
        SAVED(Armor);
        SAVED(WidthInBattlefield);
    }

    // Damage and both armours are judged as counts, the other three by their minimum. A new field
    // has to be added to one of the two groups as well as to Members, or it is stored without a
    // check.
    static bool IsValid(const TankCharacts& record) {
        return AreCounts(record.CannonDamage, record.RoofArmor, record.Armor) &&
               std::min({record.CannonShootSpeed, record.CannonAccuracy, record.WidthInBattlefield}) >= 0;
    }
};

template <>
struct Schema<OfficerCharacts> {
    static constexpr std::string_view kName = "OfficerCharacts";
    static constexpr bool kIsValueType = true;

    static void Members(auto member, auto& record) { SAVED(CommandLevel); }

    static bool IsValid(const OfficerCharacts& record) { return record.CommandLevel >= 0; }
};

template <>
struct Schema<AssaultCharacts> {
    static constexpr std::string_view kName = "AssaultCharacts";
    static constexpr bool kIsValueType = true;

    static void Members(auto member, auto& record) { SAVED(GrenadeDamage); }

    static bool IsValid(const AssaultCharacts& record) { return IsCount(record.GrenadeDamage); }
};

template <>
struct Schema<MinesCharacts> {
    static constexpr std::string_view kName = "MinesCharacts";
    static constexpr bool kIsValueType = true;

    static void Members(auto member, auto& record) { SAVED(Damage); }

    static bool IsValid(const MinesCharacts& record) { return IsCount(record.Damage); }
};

template <>
struct Schema<BattleQuitData> {
    // The plus sign marks a class nested in another, as in .NET type names.
    static constexpr std::string_view kName = "SaveLoadScript+BattleQuitData";

    static void Members(auto member, auto& record) {
        SAVED(StartCrewsCountBeforeBattle_AtDefIndexSorting_);
        SAVED(RemainingCrewsCount_AtDefIndexSorting_);
        SAVED(CrewsLossesCountLayerSorting);
        SAVED(WhoIsWon);
        SAVED(LeftSideCountry);
        SAVED(RightSideCountry);
        SAVED(Attackers);
        SAVED(Defenders);
        SAVED(NumberOfAttackingRegions);
        SAVED(NumberOfDefendingRegions);
        SAVED(NumberOfSupportsInBattle);
        SAVED(SpendedNumberOfSupportInBattle);
        SAVED(NumberOfMinesBeforeBattle);
        SAVED(DetonatedNumberOfMines);
    }

    static bool IsValid(const BattleQuitData& record) {
        // None is ruled out first, because an unset winner would otherwise match an unset side.
        const auto isOnField = [&](Country country) {
            return country != Country::None &&
                   (country == record.LeftSideCountry || country == record.RightSideCountry);
        };
        // Attackers and defenders must differ and both be on the field, so the left and right
        // countries must differ too. A record without a winner is refused, so OfCurrentBattle has
        // to name one even while the battle is running.
        return isOnField(record.WhoIsWon) && isOnField(record.Attackers) && isOnField(record.Defenders) &&
               record.Attackers != record.Defenders &&
               AreBalances(record.StartCrewsCountBeforeBattle_AtDefIndexSorting_,
                           record.RemainingCrewsCount_AtDefIndexSorting_, record.CrewsLossesCountLayerSorting,
                           record.NumberOfAttackingRegions, record.NumberOfDefendingRegions,
                           record.NumberOfSupportsInBattle, record.SpendedNumberOfSupportInBattle,
                           record.NumberOfMinesBeforeBattle, record.DetonatedNumberOfMines);
    }
};

}  // namespace nrbf

// A specialisation must be declared before its first use, so the roots follow all the schemas they
// rest on.
SAVED_ROOT(SupportTable);
SAVED_ROOT(CrewsTable);
SAVED_ROOT(BySide<TankCharacts>);
SAVED_ROOT(BySide<OfficerCharacts>);
SAVED_ROOT(BySide<AssaultCharacts>);
SAVED_ROOT(BySide<MinesCharacts>);
SAVED_ROOT(BattleQuitData);

}  // namespace parapet
