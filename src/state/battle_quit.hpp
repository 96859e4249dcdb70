#pragma once

#include <optional>

#include "state/vocabulary.hpp"

namespace parapet {

// A campaign battle that the map has not settled yet, as it lies on disk beside the battle-exit flag. It is
// what the map goes by if the game is closed before the result has been applied.
struct BattleQuitData {
    ByRole<CrewCounts> StartCrewsCountBeforeBattle_AtDefIndexSorting_;
    // The player is charged with every crew that is missing from here.
    ByRole<CrewCounts> RemainingCrewsCount_AtDefIndexSorting_;
    BySide<CrewCounts> CrewsLossesCountLayerSorting;
    Country WhoIsWon = Country::None;
    Country LeftSideCountry = Country::None;
    Country RightSideCountry = Country::None;
    Country Attackers = Country::None;
    Country Defenders = Country::None;
    int NumberOfAttackingRegions = 0;
    int NumberOfDefendingRegions = 0;
    SupportCounts NumberOfSupportsInBattle;
    SupportCounts SpendedNumberOfSupportInBattle;
    int NumberOfMinesBeforeBattle = 0;
    int DetonatedNumberOfMines = 0;

    // The battle as it stands now. Until it has a winner it counts as lost, along with every crew that the
    // player has sent in; afterwards it names the true winner and losses.
    static BattleQuitData OfCurrentBattle();

    static bool SaveBattleQuitData(const BattleQuitData& record);
    static std::optional<BattleQuitData> LoadBattleQuitData();
    static bool IsExistsBattleExitFile();

    // One step each. `SaveLoadScript::SaveCampaign` does the same along with the rest of the campaign.
    static void CreateFlagBattleExitFile();
    static void DeleteFlagBattleExitFile();
    static void DeleteBattleQuitData();

    bool operator==(const BattleQuitData&) const = default;
};

}  // namespace parapet
