/*
 * Runs the support buttons of the control bar and the count shown on them. Enabling a button, or a
 * launch of its support by the player's side, starts a reload; when that ends, the button becomes
 * ready if there is stock, or in an attrition battle regardless of it. A click opens or closes the
 * aiming area through SupportControllerScript, and a change of the count clears the selection.
 */
#include "battle/hud/support_buttons.hpp"

#include "battle/hooks.hpp"
#include "battle/supports/aiming_area.hpp"
#include "battle/supports/support_controller.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "state/attrition_records.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

bool IsAttrition() {
    return BattleData::BattleMode == BattleData::BattleModes::Atriction;
}

int StockOf(SupportKind kind) {
    return BattleData::NumberOfSupportsInBattle[kind][BattleData::PlayerSide()];
}

}  // namespace

void SupportButtonScript::OnCreate() {
    This[SupportIndex] = this;
    ControlButtonScript::OnCreate();
    if (!IsAttrition())
        return;
    // A price takes the place of the count.
    UnlockedStateObjects().Find("Text").Destroy();
    AttritionHooks::AddSupportCostLabel(UnlockedStateObjects(), SupportIndex);
    SetLocked(!AtrictionModeData::GetIsUnlockedByIndex(BattleData::PlayerSide(), SupportIndex));
}

void SupportButtonScript::OnEnable() {
    ButtonScript::OnEnable();
    Messenger<>::Listen(LaunchEventName(BattleData::PlayerSide(), SupportIndex), this,
                        &SupportButtonScript::StartReloading);
    Messenger<SupportKind>::Listen(GameEvent::CHANGE_SUPPORT_COUNT[IndexOf(SupportIndex)], this,
                                   &SupportButtonScript::Unselect);
    StartReloading();
}

void SupportButtonScript::Clicked() {
    if (!CanPlayerAfford(SupportIndex))
        return;
    // A second click on a selected button withdraws the choice: the mark goes first, then the
    // area, and then the controller is told.
    if (isSelected_) {
        SetSelected(false);
        SupportControllerScript::SomeSupportAreaSetActive({});
        SupportControllerScript::SupportAreaUnchoosed(SupportIndex, false);
    } else {
        // The area of the last strike may still be fading, and must open afresh.
        SupportControllerScript::SomeSupportAreaSetActive({});
        SupportControllerScript::SomeSupportAreaSetActive(SupportIndex);
    }
}

void SupportButtonScript::ButtonUnlocked() {
    if (IsAttrition())
        SetLocked(false);
}

void SupportButtonScript::SetLocked(bool isLocked) {
    UnlockedStateObjects().SetActive(!isLocked);
    Self().Find("LockedStateObjects").SetActive(isLocked);
    // The collider goes off together with the unlocked look, so a locked button takes no presses.
    Col->SetEnabled(!isLocked);
}

void SupportButtonScript::SetSelected(bool isSelected) {
    isSelected_ = isSelected;
    UnlockedStateObjects().Find("Selection").SetActive(isSelected);
}

void SupportButtonScript::StartReloading() {
    // A locked button has no clock to run.
    if (!UnlockedStateObjects().ActiveSelf())
        return;
    const float reloadTime = BattleData::GetSupportData(BattleData::PlayerSide(), SupportIndex).ReloadTime;
    StartClock(reloadTime);
    SR->SetColor(NotPressedButtonColor);
    // Only one reload may be under way. An older one left running would make the button ready
    // before the new time is up.
    StopRoutine(reloading_);
    reloading_ = StartRoutine(Reloading(reloadTime));
}

Routine SupportButtonScript::Reloading(float reloadTime) {
    co_await FadeShade(reloadTime);
    // The stock is read after the wait, so changes during the reload count.
    SetReady(IsAttrition() || StockOf(SupportIndex) > 0);
}

void TextCountScript::OnEnable() {
    Messenger<SupportKind>::Listen(GameEvent::CHANGE_SUPPORT_COUNT[IndexOf(kind_)], this,
                                   &TextCountScript::ChangeValue);
    // Shows the present count at once, since the event reports only later changes.
    ChangeValue(kind_);
}

void TextCountScript::ChangeValue(SupportKind kind) {
    Self().Get<Label>().SetText(ToText(StockOf(kind)));
}

}  // namespace parapet
