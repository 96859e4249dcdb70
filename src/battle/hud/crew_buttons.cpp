/*
 * Fills the crew slots of the control bar and sends crews in when their buttons are pressed. A
 * click makes the crew and then broadcasts RELOAD_USER_BUTTONS, which every listening crew button
 * answers by going to sleep and starting its own reload. When the shade has faded,
 * AfterReloadActions wakes the button if crews of its kind are left. The count on a button is the
 * player's reserve plus the crews purchased in battle, and is read afresh each time.
 */
#include "battle/hud/crew_buttons.hpp"

#include "battle/hooks.hpp"
#include "battle/infantry/figure/uniform.hpp"
#include "battle/units/units_controller.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/ui/theme.hpp"
#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

using Modes = BattleData::BattleModes;

int PurchasedCrews(CrewKind kind) {
    return BattleData::PurchasedCrewsData::RemainingPurchasedInBattleCrewsCount[BattleData::PlayerSide()][kind];
}

// Starts from the kinds enabled in the single game window. In the campaign the side's upgrades are
// added by `|=`, so they can unlock a kind but never lock one.
ByCrew<bool> UnlockedKinds() {
    ByCrew<bool> unlocked = SaveLoadScript::LoadMainMenuSingleGameWindowData().CrewsEnabled;
    if (BattleData::BattleMode == Modes::Campain) {
        for (const CrewKind kind : kCrewKinds)
            unlocked[kind] |=
                CampainDataScript::_CampainDataForSave[BattleData::PlayerSide()].Upgrades.IsUnlocked(kind);
    }
    return unlocked;
}

}  // namespace

void CrewButtonScript::OnEnable() {
    ButtonScript::OnEnable();
    Messenger<>::Listen(GameEvent::RELOAD_USER_BUTTONS, this, &CrewButtonScript::StartReloading);
}

void CrewButtonScript::StartReloading() {
    SR->SetColor(NotPressedButtonColor);
    // An earlier reload must stop first, or it would wake the button before the new one is over.
    StopAllRoutines();
    SetReady(false);
    StartReloadActions();
}

float CrewButtonScript::ReloadTime() const {
    return BattleData::GetCrewsData(BattleData::PlayerSide(), CrewIndex).ReloadTime;
}

// `reloadTime` sets only how long the button sleeps. Refresh passes 0, which wakes it at once
// while the clock still makes its full round.
Routine CrewButtonScript::Reloading(float reloadTime) {
    StartClock(ReloadTime());
    co_await FadeShade(reloadTime);
    AfterReloadActions();
}

void ClassicBehaviourCrewButtonScript::Refresh(CrewKind kind) {
    if (const Ref<ClassicBehaviourCrewButtonScript>& button = This[kind]) {
        button->UpdateText();
        button->StopAllRoutines();
        button->StartRoutine(button->Reloading(0));
    }
}

void ClassicBehaviourCrewButtonScript::OnCreate() {
    CrewButtonScript::OnCreate();
    // Lets the static Refresh find the button of a kind.
    This[CrewIndex] = this;
}

// A battle starts without a reload, so a button with crews can be pressed right away.
void ClassicBehaviourCrewButtonScript::OnStart() {
    UpdateText();
    SetReady(CrewsLeft() > 0);
}

void ClassicBehaviourCrewButtonScript::Clicked() {
    if (CrewsLeft() < 1)
        return;
    // The last argument says whether a purchased crew is there to be used. With 2 in reserve and 1
    // purchased the button shows 3, and this click passes true.
    UnitsControllerScript::CreateNewCrew(CrewIndex, BattleData::PlayerSide(), PurchasedCrews(CrewIndex) > 0);
    // Sent after the crew is made, because the buttons read their counts again when they hear it.
    Messenger<>::Broadcast(GameEvent::RELOAD_USER_BUTTONS);
}

void ClassicBehaviourCrewButtonScript::StartReloadActions() {
    UpdateText();
    // With no crews left no reload starts, and the button stays asleep until Refresh is called for
    // its kind.
    if (CrewsLeft() > 0)
        StartRoutine(Reloading(ReloadTime()));
}

int ClassicBehaviourCrewButtonScript::CrewsLeft() const {
    return BattleData::ReserveOf(BattleData::PlayerSide())[CrewIndex] + PurchasedCrews(CrewIndex);
}

void ClassicBehaviourCrewButtonScript::UpdateText() {
    UnlockedStateObjects().Find("Text").Get<Label>().SetText(ToText(CrewsLeft()));
}

void CrewsButtonsController::OnCreate() {
    const ByCrew<bool> unlocked = UnlockedKinds();
    for (const CrewKind kind : kCrewKinds) {
        const std::string name(NameOf(kind));
        const Sprite icon = CrewIcon(BattleData::PlayerCountry, kind);
        // The place follows from the kind's index, so a locked kind keeps its slot and the others
        // do not move up.
        Node& slot = Self().Add(name + "Slot", ControlButtonPlace(IndexOf(kind)));
        const auto buildButton = [&](Node& button) {
            // Dressed before the script is attached, since the script looks up the collider and
            // the parts.
            DressControlButton(button, icon, ui::Brass);
            button.Attach<ClassicBehaviourCrewButtonScript>(kind);
        };
        // Asked first, so in this mode the unlocked kinds play no part and the hook alone fills
        // the slot.
        if (BattleData::BattleMode == Modes::Atriction)
            AttritionHooks::AddCrewButton(slot, kind);
        else if (unlocked[kind])
            Prefabs::Make(name + "Button", buildButton, &slot);
        else
            DressLockedControlButton(slot.Add("Locked"), icon);
    }
}

}  // namespace parapet
