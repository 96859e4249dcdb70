#pragma once

#include <vector>

#include "state/unit_stats.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The one record that crosses into the battle and out again: its set-up, its running counters and its result.
// In a campaign it also carries both sides' unit statistics from one battle to the next.
class BattleData {
public:
    enum class BattleModes { Single, Campain, Atriction };
    enum class GameSceneDifficultyLevel { Tutorial, Easy, Medium, Hard };

    static constexpr int NumberOfHumanCrewsInRegion = kInfantryKinds.size();
    static constexpr int NumberOfTankCrewsInRegion = 1;
    static constexpr int NumberOfCrewsInRegion = kCrewKinds.size();
    // A man in a trench is this many times harder to hit.
    static constexpr int TrenchDefenceIndex = 2;
    // World units that a trench keeps from either end of the field.
    static constexpr float TrenchWidth = 7;

    static inline BattleModes BattleMode = BattleModes::Single;
    static inline GameSceneDifficultyLevel CurrentDifficulty = GameSceneDifficultyLevel::Tutorial;

    // Who fights, and where they stand.
    static inline Country PlayerCountry = Country::None;
    static inline Country EnemyCountry = Country::None;
    static inline Country Attackers = Country::None;
    static inline Country Defenders = Country::None;
    static inline Country LeftSideCountry = Country::None;
    static inline Country RightSideCountry = Country::None;
    static inline int PlayerLayer = 0;
    static inline int EnemyLayer = 0;
    // Each side's row in the two reserve grids.
    static inline BySide<BattleRole> AttackersAndDefendersIndexes;

    // The field.
    static inline int FieldLengthAsNumberOfFieldPrefabs = 0;
    static inline std::vector<float> TrenchesCoordinatesProportionalFrom0To1;
    static inline int NumberOfMinesBeforeBattle = 0;

    // Unit statistics.
    static inline ByCrew<BySide<CrewsCharacts>> CrewsSides;
    static inline BySupport<BySide<SupportCharacts>> SupportSides;
    static inline BySide<TankCharacts> TankSides;
    static inline BySide<OfficerCharacts> OfficerSides;
    static inline BySide<AssaultCharacts> AssaultSides;
    static inline BySide<MinesCharacts> MinesSides;

    // Counters of the battle in progress. Crews bought during it are counted in `PurchasedCrewsData` instead.
    static inline ByRole<CrewCounts> StartCrewsCountBeforeBattle_AtDefIndexSorting_;
    static inline ByRole<CrewCounts> RemainingCrewsCount_AtDefIndexSorting_;
    static inline BySide<CrewCounts> CrewsLossesCount_LayerSorting_;
    static inline SupportCounts NumberOfSupportsInBattle;
    static inline SupportCounts SpendedNumberOfSupports;
    static inline int DetonatedNumberOfMines = 0;
    // None while no result is pending.
    static inline Country WhoIsWon = Country::None;

    static Side PlayerSide() { return SideOfLayer(PlayerLayer); }
    static Side EnemySide() { return Opposite(PlayerSide()); }
    static Country CountryOn(Side side) { return side == Side::Left ? LeftSideCountry : RightSideCountry; }
    static bool IsTutorial() { return CurrentDifficulty == GameSceneDifficultyLevel::Tutorial; }
    // The crews that a side still has in reserve.
    static const CrewCounts& ReserveOf(Side side);

    // Setting a battle up.
    static void SetBattleMode(BattleModes newBattleMode);
    static void SetDifficulty(Difficulty difficulty);
    static void SetPlayerCountry(Country country) { PlayerCountry = country; }
    static void SetEnemyCountry(Country country) { EnemyCountry = country; }
    // Needs the mode and both countries. Throws if a country is missing.
    static void SetAttackerAndDefenders(Country attackers, Country defenders);
    static void SetLeftAndRightSideCountries_AndSetPlayerAndEnemyLayer();
    static void SetPlayerAndEnemyLayer();
    static void SetFieldLength(int fieldLengthInPrefabs);
    static void InitTrenchesPositionsProportionalFrom0To1(std::vector<float> coords);
    static void SetNumberOfSupports(SupportKind kind, Side side, int numberOfSupports);
    static void PlusMinesCount(int addedValue);
    static void FORSINGLEMODE_SetNewAttOrDefCrewsCountBeforeBattle(Side side, CrewKind kind, int value);
    // Called once for each region that takes part, so the reserves add up.
    static void FORCAMPAINMODE_ChangeAttOfDefCrewsCount_BeforeBattle(const CrewCounts& values, BattleRole role);
    static void FORATRICTIONMODE_InitRemainingCrewsCount_StartCrewCountBeforeBattle();

    static void SetDefaultTankCharacts();
    static void SetDefaultSupportCharacts();
    static void SetDefaultMinesCharacts();
    static void SetDefaultOfficerCharacts();
    static void SetDefaultAssaultCharacts();
    static void SetDefaultCrewsCharacts();
    // All six of the above.
    static void SetDefaultCharacts();
    // Only the player's men can hit anything, so the player's side must be known.
    static void SetTutorialCrewsCharacts();
    // Takes the open campaign's statistics from its files, or the defaults where there are none.
    static void LoadOrInitDataForCampain();

    // During the battle.
    static void NewCrewCreated(Side side, CrewKind kind);
    static void DecreaseNumberOfSupports(SupportKind kind, Side side);
    static void FOR_ATRICTION_MODE_PlusSpendedNumberOfSupports(SupportKind kind, Side side);
    static void ChangeDetonatedNumberOfMines(int addedValue);
    static void PlusCrewsLossesValue(Side side, CrewKind kind, int value);
    static SupportCharacts GetSupportData(Side side, SupportKind kind) { return SupportSides[kind][side]; }
    static CrewsCharacts GetCrewsData(Side side, CrewKind kind) { return CrewsSides[kind][side]; }
    static TankCharacts GetTankData(Side side) { return TankSides[side]; }

    // Records the winner. A campaign battle's result also goes to disk, where it stays until the map has
    // settled it, so that closing the game at the results window changes nothing.
    static void BattleEnded(Country whoIsWin);
    // Refuses a country that is not on the field.
    static void SetBattleResult(Country whoIsWin);
    // Clears the counters and the winner; supports in stock, statistics and the set-up stay.
    static void ResetDataAfterBattle();
    static void ResetCountriesAfterBattle();

    // Crews bought during the current battle.
    struct PurchasedCrewsData {
        static inline BySide<CrewCounts> RemainingPurchasedInBattleCrewsCount;
        static inline BySide<CrewCounts> PurchasedCrewsLossesCount_LayerSorting_;

        static void PlusRemainingPurchasedInBattleCrewsCount(Side side, CrewKind kind, int value);
        static void PlusPurchasedLosses(Side side, CrewKind kind, int value);
        static void ResetData();
    };

    // Restores the record from the quit record of a campaign battle that the map has not settled yet.
    struct BattleQuitCase {
        static void FORBATTLEQUITCASE_SetLeftAndRightSideCountry_Layer_Attackers(Country leftSideCountry,
                                                                                 Country rightSideCountry,
                                                                                 Country attackers,
                                                                                 Country defenders);
        static void FORPLAYERBATTLEQUITCASE_SetStartAndRemainingCrewsCount(const ByRole<CrewCounts>& remaining,
                                                                           const ByRole<CrewCounts>& start);
        static void
        FORPLAYERBATTLEQUITCASE_SetNumberOfSupportBeforeBattle_NumberOfMinesBeforeBattle_DetonatedMines_SpendedSupports(
            const SupportCounts& supports, const SupportCounts& spent, int mines, int minesDetonated);
    };

    // Back to the values of a program that has just started.
    static void Reset();
};

}  // namespace parapet
