/*
 * Finds prices, locks and money of the endless battle by side and kind. The `AtrictionModeData`
 * getters pick a side's record and leave it to `Crew`, `IsUnlocked` and `Support` to map the kind
 * to a named field.
 */
#include "state/attrition_records.hpp"

#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "state/money.hpp"

namespace parapet {

AtrictionBuyType& AtrictionDataForSave::UpgradesData::Crew(CrewKind kind) {
    // The table of pointers is temporary, but the result refers to the member itself, so a caller
    // can change the price. Its order must match that of `CrewKind`.
    return *ByCrew<AtrictionBuyType*>{&Rifleman, &Assault, &Machinegun, &Sniper, &Officer, &_Tanks}[kind];
}

bool AtrictionDataForSave::UpgradesData::IsUnlocked(CrewKind kind) const {
    // Riflemen and officers have no lock and count as unlocked from the start.
    return ByCrew<bool>{true, Assault.IsUnlocked, Machinegun.IsUnlocked, Sniper.IsUnlocked,
                        true, _Tanks.IsUnlocked}[kind];
}

AtrictionLockedType& AtrictionDataForSave::UpgradesData::Support(SupportKind kind) {
    return *BySupport<AtrictionLockedType*>{&Mortar, &Artillery, &AntiTank, &_Gas}[kind];
}

int AtrictionDataForSave::PlusMoney(int plussedValue, bool isPlayer) {
    const int shortfall = AddMoney(Money, plussedValue);
    if (isPlayer)
        Messenger<>::Broadcast(GameEvent::AtrictionMode::PLAYER_MONEY_VALUE_CHANGED);
    return shortfall;
}

void AtrictionModeData::InitStartData() {
    _DataForSave.Clear();
}

int AtrictionModeData::GetCostByIndex(Side side, CrewKind kind) {
    return _DataForSave[side].Upgrades.Crew(kind).Cost;
}

int AtrictionModeData::GetCostByIndex(Side side, SupportKind kind) {
    return _DataForSave[side].Upgrades.Support(kind).Cost;
}

bool AtrictionModeData::GetIsUnlockedByIndex(Side side, CrewKind kind) {
    return _DataForSave[side].Upgrades.IsUnlocked(kind);
}

bool AtrictionModeData::GetIsUnlockedByIndex(Side side, SupportKind kind) {
    return _DataForSave[side].Upgrades.Support(kind).IsUnlocked;
}

}  // namespace parapet
