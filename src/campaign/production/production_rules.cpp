/*
 * Holds the rules for spending the player's money on centres, crews and inventory. The limit
 * functions spend nothing: they tell how far one choice can go beside the others. The purchases
 * pay through PayFor and book only what was paid for. Ordered crews wait in
 * ProducingCrewsOnTheNextRound until AddCraftDataToCrewsData moves them into the garrison.
 */
#include "campaign/production/production_rules.hpp"

#include <algorithm>

#include "campaign/orders/order_rules.hpp"

namespace parapet {
namespace {

// Pays for as many of `count` items as the player can afford, and returns how many that was.
int PayFor(CampainDataForSave& player, int count, int cost) {
    // With 320 money and a price of 100, a count of 5 pays for 3 and takes 300. A negative count
    // pays for nothing.
    const int paid = std::clamp(count, 0, Affordable(player.Money, cost));
    player.PlusMoney(-paid * cost, true);
    return paid;
}

}  // namespace

bool BuildCenter(RegionData& region, CampainDataForSave& player, CrewKind kind) {
    if (PayFor(player, 1, CostOfCreatingBuildCenter[kind]) == 0)
        return false;
    // There is no check for an existing centre, so the caller must offer this only where there is
    // none, as ShowRows does.
    region.PotencialProducedCrews[kind] = static_cast<short>(RegionCapacity(kind));
    return true;
}

int ProductionLimit(const RegionData& region, const CampainDataForSave& player, const CrewCounts& chosen,
                    CrewKind kind) {
    int money = player.Money;
    for (const CrewKind other : kCrewKinds) {
        // The kind's own choice is left out, as it is the one being capped. With 1000 money and 3
        // others at 200, 400 remain, so a price of 100 allows 4, or fewer if the room is smaller.
        if (other != kind)
            money -= chosen[other] * player.Upgrades.Crew(other).Cost;
    }
    return std::min(RoomBeside(region.RoomFor(kind), chosen, kind),
                    Affordable(money, player.Upgrades.Crew(kind).Cost));
}

void OrderCrews(RegionData& region, CampainDataForSave& player, CrewKind kind, int count) {
    region.ProducingCrewsOnTheNextRound[kind] += PayFor(player, count, player.Upgrades.Crew(kind).Cost);
}

void AddCraftDataToCrewsData(RegionData& region, CampainStats& stats) {
    for (const CrewKind kind : kCrewKinds) {
        stats.CrewsProduced[region.Owner()][kind] += region.ProducingCrewsOnTheNextRound[kind];
        region.CrewData[kind] += region.ProducingCrewsOnTheNextRound[kind];
    }
    // Cleared only after both sums have used it; a second call then adds nothing.
    region.ProducingCrewsOnTheNextRound = {};
}

InventoryType& StockOf(CampainDataForSave& side, Inventory item) {
    auto& upgrades = side.Upgrades;
    // The pointers stand in the order of the Inventory enum, which indexes them. The result refers
    // into the record, so changes to it reach the side's stock.
    const ByInventory<InventoryType*> stocks{&upgrades.Mortar, &upgrades.Artillery,     &upgrades.AntiTank,
                                             &upgrades._Gas,   &upgrades._Intellegence, &upgrades._Mines,
                                             &upgrades._Marks};
    return *stocks[item];
}

int PurchaseLimit(CampainDataForSave& player, const ByInventory<int>& chosen, Inventory item) {
    int money = player.Money;
    for (const Inventory other : kInventories) {
        if (other != item)
            money -= chosen[other] * StockOf(player, other).Cost;
    }
    return Affordable(money, StockOf(player, item).Cost);
}

void BuyInventory(CampainDataForSave& player, Inventory item, int count) {
    InventoryType& stock = StockOf(player, item);
    stock.PlusPurchasedValue(PayFor(player, count, stock.Cost));
}

}  // namespace parapet
