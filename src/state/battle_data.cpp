/*
 * Keeps the static state of the battle being prepared or fought: countries, sides, crews,
 * supports, mines and characteristics. Mode and countries come first, because
 * `SetLeftAndRightSideCountries_AndSetPlayerAndEnemyLayer` derives from them the sides, the layers
 * and `AttackersAndDefendersIndexes`. Crew reserves are stored by role and reached from a side
 * through that table, while losses and supports are stored by side. The battle then moves counts
 * from remaining to spent or lost, `BattleEnded` records the winner and saves a campaign battle,
 * and the reset methods clear up.
 */
#include "state/battle_data.hpp"

#include <stdexcept>
#include <utility>

#include "engine/log.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

void RequireCountry(Country country) {
    if (country == Country::None)
        throw std::logic_error("error");
}

void Place(Country country, Side side) {
    (side == Side::Left ? BattleData::LeftSideCountry : BattleData::RightSideCountry) = country;
}

}  // namespace

const CrewCounts& BattleData::ReserveOf(Side side) {
    // The rows are sorted by role, so the side is first turned into the role it plays in this
    // battle.
    return RemainingCrewsCount_AtDefIndexSorting_[AttackersAndDefendersIndexes[side]];
}

void BattleData::SetBattleMode(BattleModes newBattleMode) {
    // A mode outside the range is logged and the old one stays.
    if (newBattleMode < BattleModes::Single || newBattleMode > BattleModes::Atriction) {
        Log::Info("error");
        return;
    }
    BattleMode = newBattleMode;
}

// Translates between two enums by name, so their numbering need not agree. A value that matches no
// case leaves the difficulty as it was.
void BattleData::SetDifficulty(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        CurrentDifficulty = GameSceneDifficultyLevel::Easy;
        break;
    case Difficulty::Medium:
        CurrentDifficulty = GameSceneDifficultyLevel::Medium;
        break;
    case Difficulty::Hard:
        CurrentDifficulty = GameSceneDifficultyLevel::Hard;
        break;
    case Difficulty::Tutorial:
        CurrentDifficulty = GameSceneDifficultyLevel::Tutorial;
        break;
    }
}

// In a campaign the sides follow from these two countries, so they are worked out again at once.
void BattleData::SetAttackerAndDefenders(Country attackers, Country defenders) {
    Attackers = attackers;
    Defenders = defenders;
    SetLeftAndRightSideCountries_AndSetPlayerAndEnemyLayer();
}

void BattleData::SetLeftAndRightSideCountries_AndSetPlayerAndEnemyLayer() {
    if (BattleMode == BattleModes::Campain) {
        // Both are checked before either is placed, so a missing country throws while the sides
        // are still untouched.
        RequireCountry(Attackers);
        RequireCountry(Defenders);
        Place(Attackers, SideOf(Attackers));
        Place(Defenders, SideOf(Defenders));
        // Derived from the defenders alone, so the two sides always get different roles. If the
        // defenders stand on the left, the right gets the attackers' row.
        AttackersAndDefendersIndexes[SideOf(Defenders)] = BattleRole::Defenders;
        AttackersAndDefendersIndexes[Opposite(SideOf(Defenders))] = BattleRole::Attackers;
    } else {
        // Outside a campaign the reserve rows simply follow the sides.
        AttackersAndDefendersIndexes = {BattleRole::Attackers, BattleRole::Defenders};
        RequireCountry(PlayerCountry);
        Place(PlayerCountry, SideOf(PlayerCountry));
        // The enemy takes whichever side is left over; its own usual side is not asked for.
        Place(EnemyCountry, Opposite(SideOf(PlayerCountry)));
    }
    // Has to be last, since it compares the left side's country with those of the player and the
    // enemy.
    SetPlayerAndEnemyLayer();
}

void BattleData::SetPlayerAndEnemyLayer() {
    if (LeftSideCountry != PlayerCountry && LeftSideCountry != EnemyCountry) {
        Log::Info("error");
        return;
    }
    // The check above leaves two cases: the left country is the player's, or it is the enemy's and
    // the player is on the right. When the check fails, both layers keep their old values.
    const Side playerSide = LeftSideCountry == PlayerCountry ? Side::Left : Side::Right;
    PlayerLayer = LayerOf(playerSide);
    EnemyLayer = LayerOf(Opposite(playerSide));
}

void BattleData::SetFieldLength(int fieldLengthInPrefabs) {
    FieldLengthAsNumberOfFieldPrefabs = fieldLengthInPrefabs;
}

void BattleData::InitTrenchesPositionsProportionalFrom0To1(std::vector<float> coords) {
    TrenchesCoordinatesProportionalFrom0To1 = std::move(coords);
}

void BattleData::SetNumberOfSupports(SupportKind kind, Side side, int numberOfSupports) {
    NumberOfSupportsInBattle[kind][side] = numberOfSupports;
}

void BattleData::PlusMinesCount(int addedValue) {
    NumberOfMinesBeforeBattle += addedValue;
}

void BattleData::FORSINGLEMODE_SetNewAttOrDefCrewsCountBeforeBattle(Side side, CrewKind kind, int value) {
    // The roles must be settled before this call, or the count lands in the wrong row.
    const BattleRole role = AttackersAndDefendersIndexes[side];
    // Replaces the count, where the campaign's method adds to it. Remaining and start get the same
    // value, so no crew counts as used yet.
    RemainingCrewsCount_AtDefIndexSorting_[role][kind] = value;
    StartCrewsCountBeforeBattle_AtDefIndexSorting_[role][kind] = value;
}

void BattleData::FORCAMPAINMODE_ChangeAttOfDefCrewsCount_BeforeBattle(const CrewCounts& values,
                                                                      BattleRole role) {
    for (CrewKind kind : kCrewKinds) {
        // The same amount goes to both tables, which keeps the number of crews already used, start
        // less remaining, unchanged.
        RemainingCrewsCount_AtDefIndexSorting_[role][kind] += values[kind];
        StartCrewsCountBeforeBattle_AtDefIndexSorting_[role][kind] += values[kind];
    }
}

void BattleData::FORATRICTIONMODE_InitRemainingCrewsCount_StartCrewCountBeforeBattle() {
    for (BattleRole role : kBattleRoles) {
        RemainingCrewsCount_AtDefIndexSorting_[role].Fill(1);
        StartCrewsCountBeforeBattle_AtDefIndexSorting_[role].Fill(1);
    }
}

void BattleData::SetDefaultTankCharacts() {
    TankSides.Fill(kDefaultTank);
}

void BattleData::SetDefaultSupportCharacts() {
    for (SupportKind kind : kSupportKinds)
        SupportSides[kind].Fill(kDefaultSupports[kind]);
}

void BattleData::SetDefaultMinesCharacts() {
    MinesSides.Fill(kDefaultMines);
}

void BattleData::SetDefaultOfficerCharacts() {
    OfficerSides.Fill(kDefaultOfficer);
}

void BattleData::SetDefaultAssaultCharacts() {
    AssaultSides.Fill(kDefaultAssault);
}

void BattleData::SetDefaultCrewsCharacts() {
    for (CrewKind kind : kCrewKinds)
        CrewsSides[kind].Fill(kDefaultCrews[kind]);
}

// Each of the six calls fills its own table for both sides, so their order does not matter.
void BattleData::SetDefaultCharacts() {
    SetDefaultTankCharacts();
    SetDefaultSupportCharacts();
    SetDefaultOfficerCharacts();
    SetDefaultAssaultCharacts();
    SetDefaultMinesCharacts();
    SetDefaultCrewsCharacts();
}

void BattleData::SetTutorialCrewsCharacts() {
    for (CrewKind kind : kCrewKinds) {
        CrewsSides[kind].Fill(kTutorialCrews[kind]);
        // Must follow the `Fill` above, which writes both sides and would undo it.
        CrewsSides[kind][EnemySide()].Accuracy = 0;
    }
}

void BattleData::LoadOrInitDataForCampain() {
    // The defaults go in first because each `value_or` below falls back on what the table holds at
    // that moment. A file that cannot be loaded thus leaves the defaults standing.
    SetDefaultCharacts();
    TankSides = SaveLoadScript::LoadTankCharactsData().value_or(TankSides);
    CrewsSides = SaveLoadScript::LoadCrewsCharactsData().value_or(CrewsSides);

    if (const auto supports = SaveLoadScript::LoadSupportData()) {
        SupportSides = *supports;
    } else {
        // Without saved supports the characteristics stay at their defaults, and the numbers for
        // the battle come from each side's campaign upgrades.
        for (Side side : kSides) {
            const auto& upgrades = CampainDataScript::_CampainDataForSave[side].Upgrades;
            for (SupportKind kind : kSupportKinds)
                NumberOfSupportsInBattle[kind][side] = upgrades.Support(kind).CurrentValue;
        }
    }

    // These three are always written together, and the officers' file stands for them all.
    if (const auto officers = SaveLoadScript::LoadOfficersCharactsData()) {
        OfficerSides = *officers;
        // Should one of these two still be missing, its defaults remain.
        MinesSides = SaveLoadScript::LoadMinesCharactsData().value_or(MinesSides);
        AssaultSides = SaveLoadScript::LoadAssaultsCharactsData().value_or(AssaultSides);
    }
}

void BattleData::NewCrewCreated(Side side, CrewKind kind) {
    // The start count stays as it was, so the gap between the two grows by one with each crew
    // created.
    --RemainingCrewsCount_AtDefIndexSorting_[AttackersAndDefendersIndexes[side]][kind];
}

void BattleData::DecreaseNumberOfSupports(SupportKind kind, Side side) {
    if (NumberOfSupportsInBattle[kind][side] < 1) {
        Log::Info("error");
        return;
    }
    // One support passes from available to spent, so their sum stays the same: 3 and 0 become 2
    // and 1. With none left, neither changes.
    ++SpendedNumberOfSupports[kind][side];
    --NumberOfSupportsInBattle[kind][side];
}

void BattleData::FOR_ATRICTION_MODE_PlusSpendedNumberOfSupports(SupportKind kind, Side side) {
    // Counts the use alone and takes nothing from `NumberOfSupportsInBattle`, unlike
    // `DecreaseNumberOfSupports`.
    ++SpendedNumberOfSupports[kind][side];
}

void BattleData::ChangeDetonatedNumberOfMines(int addedValue) {
    DetonatedNumberOfMines += addedValue;
}

void BattleData::PlusCrewsLossesValue(Side side, CrewKind kind, int value) {
    // Sorted by side, so unlike the reserves it needs no look-up of the role.
    CrewsLossesCount_LayerSorting_[side][kind] += value;
}

void BattleData::BattleEnded(Country whoIsWin) {
    // Set before `OfCurrentBattle` is asked for the state to save. Outside the campaign and in the
    // tutorial this is all that happens.
    SetBattleResult(whoIsWin);
    if (BattleMode != BattleModes::Campain || IsTutorial())
        return;
    BattleQuitData::SaveBattleQuitData(BattleQuitData::OfCurrentBattle());
    SaveLoadScript::SaveBattleData(true);
}

void BattleData::SetBattleResult(Country whoIsWin) {
    // `Country::None` is accepted as a result. Any other country must hold one of the sides, so
    // this has to run before `ResetCountriesAfterBattle` clears them.
    if (whoIsWin != Country::None && whoIsWin != LeftSideCountry && whoIsWin != RightSideCountry) {
        Log::Info(NameOf(WhoIsWon));
        Log::Info("error");
        return;
    }
    WhoIsWon = whoIsWin;
}

// Clears what one battle counted. Countries, mode, characteristics and the supports still
// available stay; `Reset` clears those too.
void BattleData::ResetDataAfterBattle() {
    StartCrewsCountBeforeBattle_AtDefIndexSorting_ = {};
    RemainingCrewsCount_AtDefIndexSorting_ = {};
    CrewsLossesCount_LayerSorting_ = {};
    SpendedNumberOfSupports = {};
    WhoIsWon = Country::None;
    NumberOfMinesBeforeBattle = 0;
    DetonatedNumberOfMines = 0;
}

void BattleData::ResetCountriesAfterBattle() {
    PlayerCountry = EnemyCountry = LeftSideCountry = RightSideCountry = Country::None;
}

void BattleData::Reset() {
    ResetDataAfterBattle();
    ResetCountriesAfterBattle();
    PurchasedCrewsData::ResetData();
    BattleMode = BattleModes::Single;
    CurrentDifficulty = GameSceneDifficultyLevel::Tutorial;
    Attackers = Defenders = Country::None;
    PlayerLayer = EnemyLayer = 0;
    AttackersAndDefendersIndexes = {};
    FieldLengthAsNumberOfFieldPrefabs = 0;
    TrenchesCoordinatesProportionalFrom0To1.clear();
    NumberOfSupportsInBattle = {};
    CrewsSides.Clear();
    SupportSides.Clear();
    TankSides.Clear();
    OfficerSides.Clear();
    AssaultSides.Clear();
    MinesSides.Clear();
}

void BattleData::PurchasedCrewsData::PlusRemainingPurchasedInBattleCrewsCount(Side side, CrewKind kind,
                                                                              int value) {
    // Bought crews are counted apart from the reserves, and by side instead of by role.
    RemainingPurchasedInBattleCrewsCount[side][kind] += value;
}

void BattleData::PurchasedCrewsData::PlusPurchasedLosses(Side side, CrewKind kind, int value) {
    PurchasedCrewsLossesCount_LayerSorting_[side][kind] += value;
}

void BattleData::PurchasedCrewsData::ResetData() {
    RemainingPurchasedInBattleCrewsCount = {};
    PurchasedCrewsLossesCount_LayerSorting_ = {};
}

void BattleData::BattleQuitCase::FORBATTLEQUITCASE_SetLeftAndRightSideCountry_Layer_Attackers(
    Country leftSideCountry, Country rightSideCountry, Country attackers, Country defenders) {
    LeftSideCountry = leftSideCountry;
    RightSideCountry = rightSideCountry;
    // The sides are restored as given and not worked out from the countries. `PlayerCountry` and
    // `EnemyCountry` are no parameters here, so they must be set already for the layers to come
    // out right.
    SetPlayerAndEnemyLayer();
    Attackers = attackers;
    Defenders = defenders;
}

void BattleData::BattleQuitCase::FORPLAYERBATTLEQUITCASE_SetStartAndRemainingCrewsCount(
    const ByRole<CrewCounts>& remaining, const ByRole<CrewCounts>& start) {
    // Both tables are replaced whole, so crews used before the battle was left still count as
    // used.
    RemainingCrewsCount_AtDefIndexSorting_ = remaining;
    StartCrewsCountBeforeBattle_AtDefIndexSorting_ = start;
}

void BattleData::BattleQuitCase::
    FORPLAYERBATTLEQUITCASE_SetNumberOfSupportBeforeBattle_NumberOfMinesBeforeBattle_DetonatedMines_SpendedSupports(
        const SupportCounts& supports, const SupportCounts& spent, int mines, int minesDetonated) {
    // Available and spent supports are restored together, as are mines laid and detonated, so that
    // counting goes on from where it stopped.
    NumberOfSupportsInBattle = supports;
    SpendedNumberOfSupports = spent;
    NumberOfMinesBeforeBattle = mines;
    DetonatedNumberOfMines = minesDetonated;
}

}  // namespace parapet
