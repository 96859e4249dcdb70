/*
 * Passes the move from one side to the other in the global campaign records. AttackersTag says
 * whose turn it is. The countries in BattleData and the turn flags of both bot records are derived
 * from it, so they have to be set again once it changes. After a battle the supports that are left
 * are booked first, and the ordinary turn change follows.
 */
#include "campaign/turn/turn_change.hpp"

#include "campaign/production/production_rules.hpp"
#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

Country CountryWith(RegionTag tag) {
    return CountryOf(CampainDataScript::CurrentCampainName, SideOf(tag));
}

void ResetAllowances(CampainDataForSave& side) {
    side.Upgrades.ResetCurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn();
    side.Upgrades.ResetCurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton();
}

void AddPurchasedInventoriesToInventory(CampainDataForSave& side) {
    for (const Inventory item : kInventories)
        StockOf(side, item).PlusPurchasedOnNextRound_toCurrentValue__ResetPurchasedValue();
}

void AddIncomesMoneyFromRegions(const RegionMap& regions, Side side) {
    CampainDataForSave& record = CampainDataScript::_CampainDataForSave[side];
    // 5 regions at 20 each pay 100. The regions are counted as they stand now, so captures count
    // only if the battle has been settled before.
    const int income = CountRegions(regions)[side] * record.Upgrades._RegionsData.PlussedMoneyPerMove;
    record.PlusMoney(income, side == SideOf(CampainDataScript::PlayerRegionTag));
}

}  // namespace

void RestateTurn() {
    BattleData::SetBattleMode(BattleData::BattleModes::Campain);
    BattleData::SetPlayerCountry(CountryWith(CampainDataScript::PlayerRegionTag));
    BattleData::SetEnemyCountry(CountryWith(CampainDataScript::EnemyRegionTag));
    BattleData::SetAttackerAndDefenders(CountryWith(CampainDataScript::AttackersTag),
                                        CountryWith(Opposite(CampainDataScript::AttackersTag)));
}

void ChangeTurnWithoutBattle(RegionMap& regions) {
    for (CampainDataForSave& side : CampainDataScript::_CampainDataForSave) {
        ResetAllowances(side);
        AddPurchasedInventoriesToInventory(side);
    }
    for (RegionData& region : regions) {
        if (region.DivorceDaysCount > 0)
            --region.DivorceDaysCount;
    }
    // The income belongs to the side that has just moved, so it must be paid before the tag flips.
    AddIncomesMoneyFromRegions(regions, SideOf(CampainDataScript::AttackersTag));

    CampainDataScript::SetAttackersTag(Opposite(CampainDataScript::AttackersTag));
    CampainDataScript::_BotDataForSave.IsBotsTurn = !IsPlayersTurn();
    // This record gets the opposite of the flag above, so exactly one of the two is set.
    CampainDataScript::_PlayerBotDataForSave.IsBotsTurn = IsPlayersTurn();
    RestateTurn();
}

void ChangeTurnSideAfterBattle(RegionMap& regions) {
    for (const Side side : kSides) {
        auto& upgrades = CampainDataScript::_CampainDataForSave[side].Upgrades;
        // PrepareBattle gave the battle the whole stock, so what is left replaces the stock. This
        // precedes the turn change, which adds the purchases on top.
        for (const SupportKind kind : kSupportKinds)
            upgrades.Support(kind).SetCurrentValue(BattleData::NumberOfSupportsInBattle[kind][side]);
    }
    ChangeTurnWithoutBattle(regions);
    CampainDataScript::ResetDataAfterBattle();
}

bool IsPlayersTurn() {
    return CampainDataScript::AttackersTag == CampainDataScript::PlayerRegionTag;
}

}  // namespace parapet
