/*
 * Builds the record of a campaign battle from the live counters in BattleData and the region
 * counts in CampainDataScript, changing neither. It starts as a plain copy with the enemy as
 * winner; once BattleData has a winner, that name and the player's row of remaining crews are
 * replaced.
 */
#include "state/battle_quit.hpp"

#include <algorithm>

#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"

namespace parapet {

BattleQuitData BattleQuitData::OfCurrentBattle() {
    // Designated initialisers must keep the order in which the header declares the fields, so
    // moving a field there means moving it here.
    BattleQuitData record{
        .StartCrewsCountBeforeBattle_AtDefIndexSorting_ =
            BattleData::StartCrewsCountBeforeBattle_AtDefIndexSorting_,
        .RemainingCrewsCount_AtDefIndexSorting_ = BattleData::RemainingCrewsCount_AtDefIndexSorting_,
        .CrewsLossesCountLayerSorting = BattleData::CrewsLossesCount_LayerSorting_,
        .WhoIsWon = BattleData::EnemyCountry,
        .LeftSideCountry = BattleData::LeftSideCountry,
        .RightSideCountry = BattleData::RightSideCountry,
        .Attackers = BattleData::Attackers,
        .Defenders = BattleData::Defenders,
        .NumberOfAttackingRegions = CampainDataScript::AttackersRegionsCount,
        .NumberOfDefendingRegions = CampainDataScript::DefendersRegionsCount,
        .NumberOfSupportsInBattle = BattleData::NumberOfSupportsInBattle,
        .SpendedNumberOfSupportInBattle = BattleData::SpendedNumberOfSupports,
        .NumberOfMinesBeforeBattle = BattleData::NumberOfMinesBeforeBattle,
        .DetonatedNumberOfMines = BattleData::DetonatedNumberOfMines,
    };
    if (BattleData::WhoIsWon == Country::None)
        return record;

    // The survivors count as never having left the reserve, so the player is charged with the true losses.
    record.WhoIsWon = BattleData::WhoIsWon;
    const Side side = BattleData::PlayerSide();
    // Reserves are filed by role but losses by side, so the player's role is needed to find the
    // matching row. The enemy's row stays as copied.
    const BattleRole role = BattleData::AttackersAndDefendersIndexes[side];
    for (CrewKind kind : kCrewKinds) {
        const int start = record.StartCrewsCountBeforeBattle_AtDefIndexSorting_[role][kind];
        const int lost = record.CrewsLossesCountLayerSorting[side][kind];
        // With 5 crews at the start and 2 lost, 3 remain, even if all 5 had left the reserve.
        // Losses above the start give 0, not a negative count.
        record.RemainingCrewsCount_AtDefIndexSorting_[role][kind] = std::max(start - lost, 0);
    }
    return record;
}

}  // namespace parapet
