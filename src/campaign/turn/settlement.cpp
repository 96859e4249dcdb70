/*
 * Applies a finished battle to the campaign map. BattleOutcome::Pending gathers the result from
 * BattleData, where RestoreBattleResult can first rebuild it from a saved record. SettleBattle
 * then adds the totals to the statistics and walks the regions once. Settlement carries the count
 * of charged losses from region to region, so one instance must serve the whole walk. Crews
 * brought are indexed by role but losses by side, and SideIn translates between the two.
 */
#include "campaign/turn/settlement.hpp"

#include <algorithm>

#include "campaign/production/production_rules.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

int DivideRoundingUp(int dividend, int divisor) {
    // Needs a dividend of at least 0 and a positive divisor. 7 by 3 gives 9 / 3 = 3, while 6 by 3
    // gives 8 / 3 = 2.
    return (dividend + divisor - 1) / divisor;
}

// Applies one outcome region by region. Shares of the losses are rounded up, so it keeps count of what has been
// charged already and lets the last regions off lightly.
class Settlement {
public:
    Settlement(RegionMap& regions, const BattleOutcome& outcome, CampainStats& stats)
        : regions_(regions), outcome_(outcome), stats_(stats) {}

    void ChangeValuesAfterBattle(RegionData& region) {
        if (region.IsInvaded())
            SettleDefender(region);
        else if (region.IsInAttack)
            SettleAttacker(region);
        // Has to come last, because the steps above still read the staged AttackCrewData and
        // InvaseCrewData.
        region.DropOrders();
    }

private:
    Side SideIn(BattleRole role) const {
        const Side attackers = SideOf(outcome_.Attackers);
        return role == BattleRole::Attackers ? attackers : Opposite(attackers);
    }

    bool AllDied(BattleRole role, CrewKind kind) const {
        // Also true of a kind that the role did not bring, since 0 losses reach 0 crews. This
        // keeps TakeLoss from dividing by zero.
        return outcome_.Losses[SideIn(role)][kind] >= outcome_.Brought[role][kind];
    }

    // The losses that fall on `crews` of a role's crews.
    int TakeLoss(BattleRole role, CrewKind kind, int crews) {
        const Side side = SideIn(role);
        const int lost = outcome_.Losses[side][kind];
        const int share =
            AllDied(role, kind) ? crews : DivideRoundingUp(crews * lost, outcome_.Brought[role][kind]);
        // If 4 of 10 crews are lost and the regions brought 4, 3 and 3, each share rounds up to 2,
        // but this cap charges them 2, 2 and 0.
        const int loss = std::min(share, lost - charged_[side][kind]);
        charged_[side][kind] += loss;
        return loss;
    }

    void SettleAttacker(RegionData& region) {
        for (const CrewKind kind : kCrewKinds) {
            const int sent = region.AttackCrewData[kind];
            // The victors now stand in the captured regions, where their losses are charged.
            region.CrewData[kind] -= outcome_.AttackersWon ? sent : TakeLoss(BattleRole::Attackers, kind, sent);
        }
        AddCraftDataToCrewsData(region, stats_);
    }

    void SettleDefender(RegionData& region) {
        if (outcome_.MinesLaid > 0) {
            // With 10 mines laid and 4 detonated, 6 are left, and a region that laid 5 of them
            // keeps 6 * 5 / 10 = 3. The test above avoids a division by zero.
            const int minesLeft = std::max(0, outcome_.MinesLaid - outcome_.MinesDetonated);
            region.NumberOfMines = DivideRoundingUp(minesLeft * region.NumberOfMines, outcome_.MinesLaid);
        }
        for (const CrewKind kind : kCrewKinds)
            region.CrewData[kind] -= TakeLoss(BattleRole::Defenders, kind, region.CrewData[kind]);

        if (outcome_.AttackersWon) {
            // Only crews that outlived the battle can flee, and Capture overwrites CrewData, so
            // the retreat has to come between the two.
            Retreat(region);
            Capture(region);
        } else {
            AddCraftDataToCrewsData(region, stats_);
        }
    }

    // Survivors who find no room in a friendly neighbour are lost.
    void Retreat(RegionData& region) {
        for (const int index : region.ConnectedRegionsIndexes) {
            RegionData& neighbour = regions_[index];
            // Retreat runs only after a victory of the attackers, so an invaded neighbour is about
            // to be captured too and is no refuge.
            if (neighbour.Owner() != region.Owner() || neighbour.IsInvaded())
                continue;
            for (const CrewKind kind : kCrewKinds) {
                const int fleeing = std::min(neighbour.RoomFor(kind), region.CrewData[kind]);
                neighbour.CrewData[kind] += fleeing;
                region.CrewData[kind] -= fleeing;
            }
        }
        for (const CrewKind kind : kCrewKinds)
            stats_.CrewsRetreatLosses[region.Owner()][kind] += region.CrewData[kind];
    }

    void Capture(RegionData& region) {
        region.MyCountry = outcome_.Attackers;
        region.PotencialProducedCrews = {};
        region.ProducingCrewsOnTheNextRound = {};
        region.TrenchesPoints = 0;
        for (const CrewKind kind : kCrewKinds) {
            const int invaders = region.InvaseCrewData[kind];
            // The victors are charged here, as SettleAttacker has charged them nothing. If 3 of 10
            // crews are lost, a region with 6 invaders pays 18 / 10 rounded up, which is 2, and
            // keeps 4.
            region.CrewData[kind] = AllDied(BattleRole::Attackers, kind)
                                        ? 0
                                        : invaders - TakeLoss(BattleRole::Attackers, kind, invaders);
        }
    }

    RegionMap& regions_;
    const BattleOutcome& outcome_;
    CampainStats& stats_;
    BySide<CrewCounts> charged_;
};

void AddToStatistics(const BattleOutcome& outcome, CampainStats& stats) {
    for (const Side side : kSides) {
        for (const CrewKind kind : kCrewKinds)
            stats.CrewsLosses[side][kind] += outcome.Losses[side][kind];
        for (const SupportKind kind : kSupportKinds)
            stats.SupportsSpended[kind][side] += outcome.SupportsSpent[kind][side];
    }
}

}  // namespace

// Has to run before the battle data is reset. With a winner other than the attackers, AttackersWon
// is false and the defenders keep their regions.
BattleOutcome BattleOutcome::Pending() {
    return {
        .Attackers = BattleData::Attackers,
        .AttackersWon = BattleData::WhoIsWon == BattleData::Attackers,
        .Brought = BattleData::StartCrewsCountBeforeBattle_AtDefIndexSorting_,
        .Losses = BattleData::CrewsLossesCount_LayerSorting_,
        .SupportsSpent = BattleData::SpendedNumberOfSupports,
        .MinesLaid = BattleData::NumberOfMinesBeforeBattle,
        .MinesDetonated = BattleData::DetonatedNumberOfMines,
    };
}

// The statistics only grow, so settling the same outcome twice would count its losses twice.
// Because of the rounding, regions early in the map's order may bear a little more.
void SettleBattle(RegionMap& regions, const BattleOutcome& outcome, CampainStats& stats) {
    AddToStatistics(outcome, stats);
    Settlement settlement(regions, outcome, stats);
    for (RegionData& region : regions)
        settlement.ChangeValuesAfterBattle(region);
}

void RestoreBattleResult(const BattleQuitData& record) {
    using Restore = BattleData::BattleQuitCase;
    const auto& start = record.StartCrewsCountBeforeBattle_AtDefIndexSorting_;
    const auto& remaining = record.RemainingCrewsCount_AtDefIndexSorting_;

    // The losses at the end are added to what BattleData holds, so the previous battle must be
    // cleared first.
    BattleData::ResetDataAfterBattle();
    Restore::FORBATTLEQUITCASE_SetLeftAndRightSideCountry_Layer_Attackers(
        record.LeftSideCountry, record.RightSideCountry, record.Attackers, record.Defenders);
    BattleData::SetBattleResult(record.WhoIsWon);
    Restore::FORPLAYERBATTLEQUITCASE_SetStartAndRemainingCrewsCount(remaining, start);
    Restore::
        FORPLAYERBATTLEQUITCASE_SetNumberOfSupportBeforeBattle_NumberOfMinesBeforeBattle_DetonatedMines_SpendedSupports(
            record.NumberOfSupportsInBattle, record.SpendedNumberOfSupportInBattle,
            record.NumberOfMinesBeforeBattle, record.DetonatedNumberOfMines);

    // The player loses every crew that the record no longer shows in reserve.
    const Side player = SideOf(BattleData::PlayerCountry);
    const Side enemy = Opposite(player);
    const BattleRole role =
        BattleData::PlayerCountry == record.Attackers ? BattleRole::Attackers : BattleRole::Defenders;
    for (const CrewKind kind : kCrewKinds) {
        // A player who started with 8 crews and has 5 in reserve loses 3. The lower bound keeps a
        // larger reserve from counting as a negative loss.
        BattleData::PlusCrewsLossesValue(player, kind, std::max(0, start[role][kind] - remaining[role][kind]));
        BattleData::PlusCrewsLossesValue(enemy, kind, record.CrewsLossesCountLayerSorting[enemy][kind]);
    }
}

}  // namespace parapet
