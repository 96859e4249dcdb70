/*
 * Steps the game through a list of speeds and lets the player edit that list. The list lives in
 * the pause menu script, while the button keeps the index of the current entry;
 * SetGameSpeedAndText applies the two to the clock and the caption and tells the listeners. The
 * settings rows are filled from the list when they are shown and read back into it when they are
 * hidden. That replaces the list, returns to its first speed and saves the settings.
 */
#include "battle/hud/game_speed.hpp"

#include "battle/hud/pause_menu.hpp"
#include "engine/graphics/camera.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/texts/battlefield_scene_texts.hpp"
#include "foundation/widgets/numeric_keyboard.hpp"

namespace parapet {

// The side is 1 for right and -1 for left. With the camera at 5 and a half width of 10, the button
// stands at 14 or at -4.
void CornerButtonScript::AnchorToCorner(float side) {
    constexpr float kShareOfHalfWidth = 0.9f;
    NewPosition = Camera::Main().Position().x + side * kShareOfHalfWidth * Camera::Main().HalfWidth();
    Self().SetX(NewPosition);
}

void CornerButtonScript::MouseDown() {
    ButtonScript::MouseDown();
    Consume();
}

void CornerButtonScript::MouseUp() {
    Consume();
    ButtonScript::MouseUp();
}

// `at` throws if the index is outside the list, so the list and the index must change together.
float ChangeGameSpeedButtonScript::GetCurrentGameSpeed() {
    return GameScene_PauseMenuScript::TimeSpeedValues.at(CurrentIndexInTimeScalesValues);
}

void ChangeGameSpeedButtonScript::SetNewTimeScalesValues(std::vector<float> newValues) {
    GameScene_PauseMenuScript::TimeSpeedValues = std::move(newValues);
    // The old index might lie beyond the end of a shorter list.
    CurrentIndexInTimeScalesValues = 0;
    SetGameSpeedAndText();
}

void ChangeGameSpeedButtonScript::SetGameSpeedAndText() {
    // Has to come before GetCurrentGameSpeed, which would throw on an empty list.
    if (GameScene_PauseMenuScript::TimeSpeedValues.empty())
        return;
    Time::SetScale(GetCurrentGameSpeed());
    TR->Get<ChangeGameSpeedButtonScript>().Caption().SetText(ToText(GetCurrentGameSpeed()) + "x");
    // Sent once the new speed is in force, so that listeners read the new value.
    Messenger<>::Broadcast(GameEvent::GAME_SPEED_CHANGED, MessengerMode::DONT_REQUIRE_LISTENER);
}

void ChangeGameSpeedButtonScript::OnCreate() {
    TR = Self();
    CurrentIndexInTimeScalesValues = 0;
}

void ChangeGameSpeedButtonScript::OnStart() {
    // Hands the list back unchanged, just to apply its first speed and caption.
    SetNewTimeScalesValues(GameScene_PauseMenuScript::TimeSpeedValues);
    AnchorToCorner(1);
}

void ChangeGameSpeedButtonScript::Clicked() {
    const auto levels = static_cast<int>(GameScene_PauseMenuScript::TimeSpeedValues.size());
    // Wraps round: with three levels the index goes 0, 1, 2, 0. The list must hold at least one
    // level.
    CurrentIndexInTimeScalesValues = (CurrentIndexInTimeScalesValues + 1) % levels;
    SetGameSpeedAndText();
}

int GS_PM_TimeSpeedLevelsButtonsControllerScript::MaxValue() {
    return BattleData::BattleMode == BattleData::BattleModes::Campain ? 5 : 2;
}

void GS_PM_TimeSpeedLevelsButtonsControllerScript::OnEnable() {
    const auto& title = BattlefieldSceneTexts::TimeSpeedLevelsTitle;
    Self().Find("Title").Get<Label>().SetText(std::string(title[0]()) + ToText(MaxValue()) +
                                              std::string(title[1]()));

    const std::vector<float>& levels = GameScene_PauseMenuScript::TimeSpeedValues;
    const std::vector<Label*> rows = RowLabels();
    // Rows beyond the end of the list are emptied, so no text of an earlier showing remains.
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row]->SetText(row < levels.size() ? ToText(levels[row]) : "");
}

// Drops each row that is not a number above zero and closes the gap: "2", "0" and "1.5" give the
// levels 2 and 1.5.
void GS_PM_TimeSpeedLevelsButtonsControllerScript::OnDisable() {
    std::vector<float> levels;
    for (const Label* row : RowLabels()) {
        if (InputException::IsDoubleFormat(row->GetText()) && ParseFloat(row->GetText()) > 0)
            levels.push_back(ParseFloat(row->GetText()));
    }
    // Keeps the list from becoming empty, which Clicked and GetCurrentGameSpeed rely on. The
    // current speed must be read here, before the list is replaced.
    if (levels.empty())
        levels.push_back(ChangeGameSpeedButtonScript::GetCurrentGameSpeed());
    ChangeGameSpeedButtonScript::SetNewTimeScalesValues(std::move(levels));
    GameScene_PauseMenuScript::SaveSettings();
}

void GameSpeedLevelInputFieldScript::StartGetSymbols() {
    AbstractInputFieldScript::StartGetSymbols();
    NumericKeyboardControllerScript::FloatInputEnabled();
}

void GameSpeedLevelInputFieldScript::StopGetSymbols_GetStringFromKeyboard(const std::string& newText) {
    const int highest = GS_PM_TimeSpeedLevelsButtonsControllerScript::MaxValue();
    if (!InputException::IsDoubleFormat(newText))
        Text->SetText("");
    else
        Text->SetText(ParseFloat(newText) > static_cast<float>(highest) ? ToText(highest) : newText);
}

}  // namespace parapet
