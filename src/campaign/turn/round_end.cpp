/*
 * Turns the orders staged on the map into the set-up of a battle. EndTransitionsRound first
 * applies the crew transfers, then sums up what the attacking and the invaded regions bring in a
 * BattleRoster. PrepareBattle writes that roster into the global battle records and has PlanField
 * size the field from them. Regions that take part get no production here, as that waits for the
 * settlement.
 */
#include "campaign/turn/round_end.hpp"

#include <algorithm>

#include "campaign/production/production_rules.hpp"
#include "engine/numbers.hpp"
#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

constexpr int kShortestField = 4;
constexpr int kLongestFieldForRegions = 10;
// From this many trenches on, the field grows to give each of them two ground parts.
constexpr int kTrenchesThatNeedRoom = 4;

void ApplyTransfers(RegionData& region) {
    for (const CrewKind kind : kCrewKinds)
        region.CrewData[kind] += region.InputCrewData[kind] - region.OutputCrewData[kind];
    // Clearing the staged counts keeps a second call from moving the same crews again.
    region.InputCrewData = region.OutputCrewData = {};
    region.OutTransitionsList.clear();
}

void Enlist(BattleRoster& roster, BattleRole role, const CrewCounts& crews) {
    ++roster.Regions[role];
    for (const CrewKind kind : kCrewKinds)
        roster.Crews[role][kind] += crews[kind];
}

}  // namespace

BattleRoster EndTransitionsRound(RegionMap& regions, CampainStats& stats) {
    BattleRoster roster;
    for (RegionData& region : regions) {
        ApplyTransfers(region);
        if (region.IsInAttack) {
            // The crews sent are only counted here. They stay in the region's CrewData until
            // SettleAttacker takes them out.
            Enlist(roster, BattleRole::Attackers, region.AttackCrewData);
        } else if (region.IsInvaded()) {
            Enlist(roster, BattleRole::Defenders, region.CrewData);
            roster.Mines += region.NumberOfMines;
            // Whole hundredths add up exactly over many regions, where a float sum could drift
            // before PlanField rounds it.
            roster.TrenchHundredths += ToHundredths(region.TrenchesPoints);
        } else {
            AddCraftDataToCrewsData(region, stats);
        }
    }
    return roster;
}

FieldPlan PlanField(int attackingRegions, float trenchesPoints, Side defenders) {
    const int trenches = RoundToInt(trenchesPoints);
    FieldPlan plan;
    plan.Length = std::clamp(attackingRegions, kShortestField, kLongestFieldForRegions);
    // Trenches may push the field past the limit for regions: 3 regions alone give 4 parts, but
    // with 6 trenches the field has 12.
    if (trenches >= kTrenchesThatNeedRoom)
        plan.Length = std::max(plan.Length, 2 * trenches);

    for (int i = 0; i < trenches; ++i) {
        // Three trenches lie at 0, 0.25 and 0.5 for defenders on the left. On the right they
        // become 1, 0.75 and 0.5, hence the sort below.
        const float fromOwnEdge = static_cast<float>(i) / (trenches + 1);
        plan.Trenches.push_back(defenders == Side::Left ? fromOwnEdge : 1 - fromOwnEdge);
    }
    std::ranges::sort(plan.Trenches);
    return plan;
}

void PrepareBattle(const BattleRoster& roster) {
    CampainDataScript::ResetDataAfterBattle();
    CampainDataScript::ChangeRegionsAttackCount(roster.Regions[BattleRole::Attackers]);
    CampainDataScript::ChangeRegionsDefendCount(roster.Regions[BattleRole::Defenders]);
    CampainDataScript::AddValueToSumOfTrenchesPointsOfDefendSide(FromHundredths(roster.TrenchHundredths));
    for (const BattleRole role : kBattleRoles)
        BattleData::FORCAMPAINMODE_ChangeAttOfDefCrewsCount_BeforeBattle(roster.Crews[role], role);
    BattleData::PlusMinesCount(roster.Mines);

    // This reads back the counts written above, so it must follow them. The defenders must be set
    // beforehand, as RestateTurn does.
    const FieldPlan field =
        PlanField(CampainDataScript::AttackersRegionsCount,
                  CampainDataScript::TrenchesPointsOfDefendSideBeforeBattle, SideOf(BattleData::Defenders));
    BattleData::SetFieldLength(field.Length);
    BattleData::InitTrenchesPositionsProportionalFrom0To1(field.Trenches);

    for (const Side side : kSides) {
        const auto& upgrades = CampainDataScript::_CampainDataForSave[side].Upgrades;
        for (const SupportKind kind : kSupportKinds)
            BattleData::SetNumberOfSupports(kind, side, upgrades.Support(kind).CurrentValue);
    }
    BattleData::SetDifficulty(CampainDataScript::_BotDataForSave.DifficultyLevel);
}

}  // namespace parapet
