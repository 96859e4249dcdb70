/*
 * Applies the rules for staging crew orders and for spending mines, trench points and
 * intelligence. An order is written down several times: in the sender's list by target, in the
 * sender's totals and in the totals of the region at the other end. Staging and aborting must
 * therefore change all of these together. The limit functions tell the sliders how far they may go
 * and never return less than zero.
 */
#include "campaign/orders/order_rules.hpp"

#include <algorithm>

#include "state/campaign_data.hpp"

namespace parapet {
namespace {

void Add(CrewCounts& total, const CrewCounts& crews) {
    for (const CrewKind kind : kCrewKinds)
        total[kind] += crews[kind];
}

void Subtract(CrewCounts& total, const CrewCounts& crews) {
    for (const CrewKind kind : kCrewKinds)
        total[kind] -= crews[kind];
}

}  // namespace

void StageTransfer(RegionMap& regions, int sender, int receiver, const CrewCounts& crews) {
    // An empty order would otherwise leave an entry in the list, and in StageAttack would also
    // flag the region as attacking.
    if (!AnyCrewsIn(crews))
        return;
    // Adds to what is already staged for this receiver. The transfer window stages one kind per
    // call, so 3 of one kind and then 2 of another end up in the same entry.
    Add(regions[sender].OutTransitionsList[receiver], crews);
    Add(regions[sender].OutputCrewData, crews);
    Add(regions[receiver].InputCrewData, crews);
}

void StageAttack(RegionMap& regions, int attacker, int target, const CrewCounts& crews) {
    if (!AnyCrewsIn(crews))
        return;
    Add(regions[attacker].AttackTransitionsList[target], crews);
    Add(regions[attacker].AttackCrewData, crews);
    regions[attacker].IsInAttack = true;
    Add(regions[target].InvaseCrewData, crews);
    // A target holds one tag, so the latest attacker's replaces an earlier one.
    regions[target].InvadeRegionTag = regions[attacker].Tag();
}

void AbortTransitionsFrom(RegionMap& regions, int sender) {
    RegionData& region = regions[sender];
    // The lists are the record of how much this sender added to each region, so the subtraction
    // must be done before they are cleared.
    for (const auto& [receiver, crews] : region.OutTransitionsList)
        Subtract(regions[receiver].InputCrewData, crews);
    for (const auto& [target, crews] : region.AttackTransitionsList) {
        Subtract(regions[target].InvaseCrewData, crews);
        // Crews staged by other regions may remain after the subtraction, and the tag stays as
        // long as they do.
        if (!AnyCrewsIn(regions[target].InvaseCrewData))
            regions[target].InvadeRegionTag = RegionTag::None;
    }
    region.OutputCrewData = region.AttackCrewData = {};
    region.OutTransitionsList.clear();
    region.AttackTransitionsList.clear();
    region.IsInAttack = false;
}

int RoomBeside(int room, const CrewCounts& chosen, CrewKind kind) {
    // Tanks do not share places with the other kinds. With room for 10 and 4 and 3 chosen of two
    // human kinds, the first may have 10 - 3 = 7, its own 4 not being counted against it.
    const int others = kind == CrewKind::Tank ? 0 : HumanCrewsIn(chosen) - chosen[kind];
    return std::max(0, room - others);
}

int OrderLimit(const RegionData& from, const RegionData& to, const CrewCounts& chosen, CrewKind kind) {
    const int room = from.Owner() == to.Owner() ? to.RoomFor(kind) : to.RoomForInvaders(kind);
    // std::clamp needs an upper bound no lower than 0, which RoomBeside guarantees.
    return std::clamp(from.FreeCrews(kind), 0, RoomBeside(room, chosen, kind));
}

void ChangeNumberOfMinesByAdding(RegionData& region, CampainDataForSave& owner, int addedValue) {
    // The stock is not looked at here; callers keep the value within MinesLimit.
    if (addedValue <= 0 || region.NumberOfMines + addedValue > CampainDataScript::MaxAvaliableMinesInRegion)
        return;
    region.NumberOfMines += addedValue;
    owner.Upgrades._Mines.PlusCurrentValue(-addedValue);
}

int MinesLimit(const RegionData& region, const CampainDataForSave& owner) {
    const int room = CampainDataScript::MaxAvaliableMinesInRegion - region.NumberOfMines;
    return std::max(0, std::min(room, owner.Upgrades._Mines.CurrentValue));
}

void ChangeNumberOfTrenchesPointsByAdding(RegionData& region, CampainDataForSave& player, int hundredths) {
    if (hundredths <= 0 || hundredths > TrenchesLimit(region, player))
        return;
    // The sum is made in whole hundredths, so repeated purchases do not pile up rounding errors:
    // 1.25 plus 10 hundredths is 125 + 10 = 135, or 1.35.
    region.TrenchesPoints = FromHundredths(ToHundredths(region.TrenchesPoints) + hundredths);
    player.PlusMoney(-hundredths * player.Upgrades._Trenches.Cost001Point, true);
}

int TrenchesLimit(const RegionData& region, const CampainDataForSave& owner) {
    const int room = ToHundredths(CampainDataScript::MaxAvaliableTrenchesPointsInRegion) -
                     ToHundredths(region.TrenchesPoints);
    // Affordable is never negative, so the bounds are in order. Room for 40 with money 100 at cost
    // 4 gives 25.
    return std::clamp(room, 0, Affordable(owner.Money, owner.Upgrades._Trenches.Cost001Point));
}

int Affordable(int money, int cost) {
    // Debt counts as no money, and a cost below 1 counts as 1, which also rules out division by
    // zero. The result is rounded down: 100 at a cost of 30 buys 3.
    return std::max(0, money) / std::max(1, cost);
}

bool Reconnoitre(RegionData& region, CampainDataForSave& player) {
    auto& intelligence = player.Upgrades._Intellegence;
    // A region whose count is not zero is refused, so no second point is spent on it.
    if (intelligence.CurrentValue < 1 || region.DivorceDaysCount != 0)
        return false;
    region.DivorceDaysCount = intelligence.NumberOfDivorcingDays;
    intelligence.PlusCurrentValue(-1);
    return true;
}

}  // namespace parapet
