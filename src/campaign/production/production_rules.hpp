#pragma once

#include <array>

#include "campaign/map/region_data.hpp"
#include "state/campaign_records.hpp"

namespace parapet {

inline constexpr CrewCounts CostOfCreatingBuildCenter{500, 500, 500, 500, 500, 800};

// Gives the player's region a production centre for a kind, if the money suffices. Returns whether it did.
bool BuildCenter(RegionData& region, CampainDataForSave& player, CrewKind kind);

// The most crews of a kind that a region may order beside the other kinds in `chosen`, by room and by money.
int ProductionLimit(const RegionData& region, const CampainDataForSave& player, const CrewCounts& chosen,
                    CrewKind kind);

// Pays for crews and books them for the end of the turn. Only as many are booked as can be paid for.
void OrderCrews(RegionData& region, CampainDataForSave& player, CrewKind kind, int count);

// The crews ordered in a region join its garrison.
void AddCraftDataToCrewsData(RegionData& region, CampainStats& stats);

// What a side keeps in stock, in the order of the top panel and of the purchase window.
enum class Inventory { Mortar, Artillery, AntiTank, Gas, Intellegence, Mines, Marks };

inline constexpr std::array kInventories{Inventory::Mortar, Inventory::Artillery,    Inventory::AntiTank,
                                         Inventory::Gas,    Inventory::Intellegence, Inventory::Mines,
                                         Inventory::Marks};

template <class T>
using ByInventory = EnumArray<Inventory, T, kInventories.size()>;

constexpr std::string_view NameOf(Inventory item) {
    constexpr ByInventory<std::string_view> kNames{"Mortar",       "Artillery", "AntiTank", "Gas",
                                                   "Intellegence", "Mines",     "Marks"};
    return kNames[item];
}

InventoryType& StockOf(CampainDataForSave& side, Inventory item);

// The most items of a kind that the money buys beside the other kinds in `chosen`.
int PurchaseLimit(CampainDataForSave& player, const ByInventory<int>& chosen, Inventory item);

// Pays for items and books them for the turn change. Only as many are booked as can be paid for.
void BuyInventory(CampainDataForSave& player, Inventory item, int count);

}  // namespace parapet
