/*
 * Keeps each count as the text of a label, caps it at a maximum that can change, and passes it on
 * to the battle. Typed text comes back from the numeric keyboard, is written to the label and then
 * cut if it is too large. Crew fields send their count when the launch event is broadcast, support
 * fields when they are disabled, and the trench field updates the sliders after each entry.
 */
#include "menu/custom_battle/number_fields.hpp"

#include <algorithm>

#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/widgets/numeric_keyboard.hpp"
#include "menu/custom_battle/single_game_window.hpp"
#include "state/battle_data.hpp"

namespace parapet {

int Base_NumericalInputFieldScript::Value() const {
    return ParseInt(InputException::IfStringVoidReturn0(ValueLabel().GetText()));
}

void Base_NumericalInputFieldScript::SetValue(int value) {
    ValueLabel().SetText(ToText(std::min(value, MaxValue)));
}

void Base_NumericalInputFieldScript::StartGetSymbols() {
    // A zero is handed over as an empty string, so the player's digits do not follow a leading 0.
    NumericKeyboardControllerScript::InitStartString(GetTextString() == "0" ? "" : GetTextString());
}

void Base_NumericalInputFieldScript::StopGetSymbols_GetStringFromKeyboard(const std::string& newText) {
    ValueLabel().SetText(InputException::IfStringVoidReturn0(newText));
    if (Value() > MaxValue)
        SetValue(MaxValue);
}

void Base_NumericalInputFieldScript::ChangeMaxValue(int maxValue) {
    MaxValue = maxValue;
    Self().Parent().Find("MaxValue").Get<Label>().SetText("(" + ToText(maxValue) + " max.)");
    // Raising the maximum later does not bring back what was cut: 700 cut to 400 stays 400.
    if (Value() > MaxValue)
        SetValue(MaxValue);
}

void SinglePlayerCrewsInputFieldScript::OnEnable() {
    Base_NumericalInputFieldScript::OnEnable();
    Messenger<>::Listen(GameEvent::SG_LAUNCH_BATTLE_BUTTON_PRESSED, this,
                        &SinglePlayerCrewsInputFieldScript::SendData);
}

void SinglePlayerCrewsInputFieldScript::SendData() {
    BattleData::FORSINGLEMODE_SetNewAttOrDefCrewsCountBeforeBattle(side_, kind_, Value());
}

void SinglePlayerSupportInputFieldScript::OnDisable() {
    Base_NumericalInputFieldScript::OnDisable();
    SendData();
}

void SinglePlayerSupportInputFieldScript::SendData() {
    // The tutorial sets its own supports before the scene changes, and this runs after that, so
    // sending would overwrite them.
    if (!BattleData::IsTutorial())
        BattleData::SetNumberOfSupports(kind_, side_, Value());
}

void NumberOfMinesInputFieldScript::ChangeMaxNumberOfMines(float stops) {
    // Three stops past the shortest field allow 400 + 3 * 100 = 700 mines.
    ChangeMaxValue(StartMaxNumberOfMinesValue + RoundToInt(stops) * NumberOfMinesPerFieldScaleStep);
}

void NumberOfTrenchesInputFieldScript::ChangeMaxNumberOfTrenches(float stops) {
    // One more trench for every two stops: 4 stops allow 3 + 2 = 5, and from 10 stops on the cap
    // of 8 holds.
    ChangeMaxValue(std::min(MinTrenchesAllowed + RoundToInt(stops / 2), kMostTrenches));
}

void NumberOfTrenchesInputFieldScript::StopGetSymbols_GetStringFromKeyboard(const std::string& newText) {
    Base_NumericalInputFieldScript::StopGetSymbols_GetStringFromKeyboard(newText);
    // Comes after the base call, so that the sliders are matched to the capped count.
    MainMenuSingleGameWindowScript::TrenchSliders->ChangeSlidersCount();
}

void CursorScript::PlusNewLocalPos(float newPosX) {
    Self().SetLocalPosition(Self().LocalPosition() + Vec3{newPosX / 2, 0, 0});
}

void CursorScript::OnEnable() {
    // Each showing starts with the cursor visible for a full interval.
    CurrentTimer = 0;
    Self().Get<SpriteRenderer>().SetEnabled(true);
}

void CursorScript::OnFrame() {
    CurrentTimer += Time::UnscaledDelta();
    if (CurrentTimer < FrecuencyBlink)
        return;
    CurrentTimer = 0;
    auto& picture = Self().Get<SpriteRenderer>();
    picture.SetEnabled(!picture.Enabled());
}

}  // namespace parapet
