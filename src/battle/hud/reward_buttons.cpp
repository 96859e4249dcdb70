/*
 * Hands out the pause menu's rewards. The video button pays money in an attrition battle and crews
 * in the other modes, while the extra crews button gives infantry directly. Both gifts of crews go
 * through GiveCrewsOfOneOf, which adds to the player's purchased crews and then refreshes that
 * kind's button.
 */
#include "battle/hud/reward_buttons.hpp"

#include <algorithm>

#include "battle/hud/crew_buttons.hpp"
#include "engine/random.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/texts/battlefield_scene_texts.hpp"
#include "state/attrition_records.hpp"
#include "state/battle_data.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

constexpr int kCrewsPerReward = 3;

// Decides both the video button's caption and its reward, so that the two agree.
bool PaysMoney() {
    return BattleData::BattleMode == BattleData::BattleModes::Atriction;
}

void GiveCrewsOfOneOf(std::span<const CrewKind> kinds) {
    // The list is empty when no crew kind is enabled in the saved single game settings; then
    // nothing is given.
    if (kinds.empty())
        return;
    const CrewKind kind = kinds[Random::Range(0, static_cast<int>(kinds.size()))];
    BattleData::PurchasedCrewsData::PlusRemainingPurchasedInBattleCrewsCount(BattleData::PlayerSide(), kind,
                                                                             kCrewsPerReward);
    ClassicBehaviourCrewButtonScript::Refresh(kind);
}

void RewardWithCrews() {
    const ByCrew<bool> enabled = SaveLoadScript::LoadMainMenuSingleGameWindowData().CrewsEnabled;
    std::vector<CrewKind> kinds;
    std::ranges::copy_if(kCrewKinds, std::back_inserter(kinds),
                         [&enabled](CrewKind kind) { return enabled[kind]; });
    GiveCrewsOfOneOf(kinds);
}

void RewardWithMoney() {
    AtrictionDataForSave& record = AtrictionModeData::_DataForSave[BattleData::PlayerSide()];
    // The reward equals one second of the side's income at its present upgrade level.
    record.PlusMoney(record.Upgrades._IncomeMoneyCharacts.IncomeMoneyPerSecond, true);
}

}  // namespace

void GS_PM_WatchAdButtonScript::OnCreate() {
    using Texts = BattlefieldSceneTexts;
    GO = Self();
    Caption().SetText(PaysMoney() ? Texts::AtrictionModeTexts::WatchAdButton() : Texts::WatchAdButton());
}

void GS_PM_WatchAdButtonScript::Clicked() {
    Consume();
    // The reward is passed on as a function, not called here.
    Adverts::ShowRewarded(PaysMoney() ? RewardWithMoney : RewardWithCrews);
}

void IncreasePurchasedCrewButton::Clicked() {
    GiveCrewsOfOneOf(kInfantryKinds);
}

}  // namespace parapet
