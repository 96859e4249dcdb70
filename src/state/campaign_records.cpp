/*
 * Keeps one side's campaign record consistent as it changes: money is paid in or out, purchases
 * become stock, and upgrade values are held above their lower limits. ForNewCampaign starts from
 * the member defaults, adds the front's money and intelligence, and fills both per-turn allowances
 * from CampainDataScript. The lookups by kind hand out references into the record itself, so
 * callers change prices and stock through them.
 */
#include "state/campaign_records.hpp"

#include <algorithm>
#include <utility>

#include "engine/log.hpp"
#include "state/campaign_data.hpp"
#include "state/money.hpp"

namespace parapet {
namespace {

using UpgradesData = CampainDataForSave::UpgradesData;

constexpr ByFront<int> kStartMoney{4000, 8000};
constexpr ByFront<int> kStartIntelligence{15, 40};

// The clamped sum is stored even when the result is false: 2 plus -3 leaves 0 and returns false,
// while 2 plus -2 leaves 0 and returns true.
bool AddToAllowance(int& allowance, int amount) {
    const int sum = allowance + amount;
    allowance = std::max(sum, 0);
    return sum >= 0;
}

}  // namespace

void InventoryType::PlusPurchasedOnNextRound_toCurrentValue__ResetPurchasedValue() {
    // The exchange empties the order as it is delivered, so a second call adds nothing.
    CurrentValue += std::exchange(PurchasedOnNextRound, 0);
}

void UpgradesData::Intellegence::SetNumberOfDivorcingDays(short newValue) {
    if (newValue <= 0)
        Log::Info("ERROR");
    NumberOfDivorcingDays = std::max<short>(newValue, 1);
}

void UpgradesData::RegionsData::PlusIncomeMoneyPerMoveValue(short plussedValue) {
    // A reduction cannot bring the income to zero: 10 plus -15 gives -5, which is logged and
    // stored as 1.
    const int sum = PlussedMoneyPerMove + plussedValue;
    if (sum <= 0)
        Log::Info("Error");
    PlussedMoneyPerMove = static_cast<short>(std::max(sum, 1));
}

BuyType& UpgradesData::Crew(CrewKind kind) {
    // The pointers stand in the order of CrewKind. The table is temporary, but the reference
    // returned is to the member.
    return *ByCrew<BuyType*>{&Rifleman, &Assault, &Machinegun, &Sniper, &Officer, &_Tanks}[kind];
}

const BuyType& UpgradesData::Crew(CrewKind kind) const {
    return const_cast<UpgradesData&>(*this).Crew(kind);
}

bool UpgradesData::IsUnlocked(CrewKind kind) const {
    // Rifleman and Officer are plain BuyType entries without a lock, hence the two constants.
    return ByCrew<bool>{true, Assault.IsUnlocked, Machinegun.IsUnlocked, Sniper.IsUnlocked,
                        true, _Tanks.IsUnlocked}[kind];
}

InventoryType& UpgradesData::Support(SupportKind kind) {
    return *BySupport<InventoryType*>{&Mortar, &Artillery, &AntiTank, &_Gas}[kind];
}

const InventoryType& UpgradesData::Support(SupportKind kind) const {
    return const_cast<UpgradesData&>(*this).Support(kind);
}

void UpgradesData::ResetCurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn() {
    CurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn =
        CampainDataScript::AvaliablePlayerNumberOfUpgradesPerMove;
}

void UpgradesData::ResetCurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton() {
    CurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton =
        CampainDataScript::AvaliableNumberOfWatchedAdClipsFromButtonWatchAdFor1MoreUpgradePerMove;
}

bool UpgradesData::PlusCurrentAvaliablePlayerNumberOfUpgradesInCurrentTurnValue(int plussedValue) {
    return AddToAllowance(CurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn, plussedValue);
}

bool UpgradesData::PlusCurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton(int plussedValue) {
    return AddToAllowance(CurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton, plussedValue);
}

CampainDataForSave CampainDataForSave::ForNewCampaign(Front front) {
    CampainDataForSave record;
    record.Money = kStartMoney[front];
    record.Upgrades._Intellegence.CurrentValue = kStartIntelligence[front];
    record.Upgrades.ResetCurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn();
    record.Upgrades.ResetCurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton();
    return record;
}

int CampainDataForSave::PlusMoney(int plussedValue, bool isPlayer) {
    const int shortfall = AddMoney(Money, plussedValue);
    // The callback runs after Money is settled, and also when the payment was refused.
    if (isPlayer && OnPlayerMoneyChanged)
        OnPlayerMoneyChanged();
    return shortfall;
}

}  // namespace parapet
