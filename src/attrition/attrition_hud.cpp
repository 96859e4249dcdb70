/*
 * Shows the player's money, prices and locks on the battle's screen and sells crews and mines from
 * it. Prices and locks are read from the player's record whenever they are needed, so the label
 * and the payment agree. Crew buttons and support prices enter themselves in a static table by
 * kind when they are created; ShowUnlockedOnHud and ShowPriceOnHud use it to refresh the right one
 * after an upgrade. The money label instead follows a message.
 */
#include "attrition/attrition_hud.hpp"

#include "attrition/attrition_controller.hpp"
#include "attrition/attrition_opponent.hpp"
#include "attrition/attrition_prefabs.hpp"
#include "battle/hud/game_speed.hpp"
#include "battle/hud/support_buttons.hpp"
#include "battle/mines/mines.hpp"
#include "battle/units/units_controller.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

AtrictionDataForSave& Record() {
    return AtrictionModeControllerScript::PlayerRecord();
}

// The new node becomes a sibling of the neighbour, not its child, so it outlives the neighbour's
// removal.
void MakeBeside(std::string_view path, Node& neighbour, float offsetX) {
    Prefabs::Make(path, &neighbour.Parent(), neighbour.Position() + Vec3{offsetX, 0, 0});
}

}  // namespace

void AtrictionBehaviourCrewButtonScript::OnCreate() {
    CrewButtonScript::OnCreate();
    This[CrewIndex] = this;
    ShowLock();
    UpdateText();
}

void AtrictionBehaviourCrewButtonScript::ShowLock() {
    const bool isUnlocked = IsCrewTypeUnlockedInSaveData();
    // When the right state already shows, SetReady is left alone too, so a repeated call does not
    // make a button ready in the middle of its reload.
    if (isUnlocked == UnlockedStateObjects().ActiveSelf())
        return;
    UnlockedStateObjects().SetActive(isUnlocked);
    Self().Find("LockedStateObjects").SetActive(!isUnlocked);
    SetReady(isUnlocked);
}

void AtrictionBehaviourCrewButtonScript::UpdateText() {
    UnlockedStateObjects().Find("Text").Get<Label>().SetText(ToText(Price()));
}

void AtrictionBehaviourCrewButtonScript::Clicked() {
    // A tank that finds no line to drive along is not sent, so it must not be paid for.
    const bool hasRoom = CrewIndex != CrewKind::Tank || UnitsControllerScript::IsTankLineAvaliable();
    // Money equal to the price is enough: 50 buys a crew at 50 and leaves 0. A refused click sends
    // no crew, takes no money and broadcasts nothing.
    if (Record().Money < Price() || !hasRoom)
        return;
    UnitsControllerScript::AddCrewToScene(BattleData::PlayerSide(), CrewIndex);
    Record().PlusMoney(-Price(), true);
    Messenger<>::Broadcast(GameEvent::RELOAD_USER_BUTTONS);
}

void AtrictionBehaviourCrewButtonScript::StartReloadActions() {
    // The end of a reload calls SetReady(true), which would make a locked button ready, so a
    // locked one never starts to reload.
    if (IsCrewTypeUnlockedInSaveData())
        StartRoutine(Reloading(ReloadTime()));
}

bool AtrictionBehaviourCrewButtonScript::IsCrewTypeUnlockedInSaveData() const {
    return Record().Upgrades.IsUnlocked(CrewIndex);
}

int AtrictionBehaviourCrewButtonScript::Price() const {
    return Record().Upgrades.Crew(CrewIndex).Cost;
}

void AtrictionSupportButtonTextScript::OnCreate() {
    This[kind_] = this;
    UpdateText();
}

void AtrictionSupportButtonTextScript::UpdateText() {
    Self().Get<Label>().SetText(ToText(Record().Upgrades.Support(kind_).Cost));
}

void AtrictionModeAddMineButtonScript::InstantiateMe() {
    MakeBeside(AttritionPrefabs::AddMineButton, *ChangeGameSpeedButtonScript::TR, -5);
}

void AtrictionModeAddMineButtonScript::OnCreate() {
    This = this;
    UpdateText();
}

void AtrictionModeAddMineButtonScript::UpdateText() {
    Caption().SetText(ToText(Record().Upgrades._Mines.Cost));
}

void AtrictionModeAddMineButtonScript::Clicked() {
    MinesControllerScript::FOR_ATRICTION_MODE_AddMine(BattleData::PlayerSide());
}

void AtrictionModeMoneyTextScript::OnEnable() {
    Messenger<>::Listen(GameEvent::AtrictionMode::PLAYER_MONEY_VALUE_CHANGED, this,
                        &AtrictionModeMoneyTextScript::UpdateText);
    // Messages sent before this label began to listen have passed it by, so it fetches the present
    // sum itself.
    UpdateText();
}

void AtrictionModeMoneyTextScript::UpdateText() {
    Self().Find("Text").Get<Label>().SetText(ToText(Record().Money));
}

void AtrictionModeBotLevelTextScript::OnCreate() {
    Text = Self().Find("Text").Get<Label>();
}

// Static, so that the opponent's level routine can call it without knowing the label. OnCreate
// must have run first, since it fills Text.
void AtrictionModeBotLevelTextScript::UpdateText() {
    Text->SetText(ToText(AtrictionModeBotScript::CurrentBotLevel));
}

void AddAttritionLabels(Node& countdown) {
    MakeBeside(AttritionPrefabs::MoneyText, countdown, -1);
    MakeBeside(AttritionPrefabs::BotLevelText, countdown, 1.25f);
}

void AddAttritionCrewButton(Node& slot, CrewKind kind) {
    Prefabs::Make(AttritionPrefabs::CrewButton(kind), &slot);
}

void AddSupportCostLabel(Node& buttonParts, SupportKind kind) {
    const Vec3 place = buttonParts.Find("Plate").Position();
    Prefabs::Make(AttritionPrefabs::SupportPrice, &buttonParts, place)
        .Attach<AtrictionSupportButtonTextScript>(kind);
}

// A subject that is neither a crew nor a support means the mines. Their button does not exist
// until this call makes it, so for mines this has to come before ShowPriceOnHud, which looks the
// button up.
void ShowUnlockedOnHud(Subject subject) {
    if (IsCrew(subject))
        AtrictionBehaviourCrewButtonScript::This[CrewOf(subject)]->CrewUnlockedInDataForSave();
    else if (IsSupport(subject))
        SupportButtonScript::This[SupportOf(subject)]->ButtonUnlocked();
    else
        AtrictionModeAddMineButtonScript::InstantiateMe();
}

void ShowPriceOnHud(Subject subject) {
    if (IsCrew(subject))
        AtrictionBehaviourCrewButtonScript::This[CrewOf(subject)]->UpdateText();
    else if (IsSupport(subject))
        AtrictionSupportButtonTextScript::This[SupportOf(subject)]->UpdateText();
    else
        AtrictionModeAddMineButtonScript::This->UpdateText();
}

}  // namespace parapet
