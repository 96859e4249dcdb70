#include "state/attrition_records.hpp"

#include "state/money.hpp"

namespace parapet {

AtrictionBuyType& AtrictionDataForSave::UpgradesData::Crew(CrewKind kind) {
    return *ByCrew<AtrictionBuyType*>{&Rifleman, &Assault, &Machinegun, &Sniper, &Officer, &_Tanks}[kind];
}

bool AtrictionDataForSave::UpgradesData::IsUnlocked(CrewKind kind) const {
    return ByCrew<bool>{true, Assault.IsUnlocked, Machinegun.IsUnlocked, Sniper.IsUnlocked,
                        true, _Tanks.IsUnlocked}[kind];
}

AtrictionLockedType& AtrictionDataForSave::UpgradesData::Support(SupportKind kind) {
    return *BySupport<AtrictionLockedType*>{&Mortar, &Artillery, &AntiTank, &_Gas}[kind];
}

int AtrictionDataForSave::PlusMoney(int plussedValue, [[maybe_unused]] bool isPlayer) {
    const int shortfall = AddMoney(Money, plussedValue);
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
