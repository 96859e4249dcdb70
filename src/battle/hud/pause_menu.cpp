/*
 * Stops and restarts the battle around the pause menu and keeps the player's rain and speed
 * settings. The pause button sets the time scale to 0 and shows the menu; Continue brings back the
 * current speed level and hides it, while Quit asks first in a window of its own. The menu's
 * OnEnable and OnDisable pass the change on to the draw timer's sound, the pause listeners and the
 * banner. InitGameplayValues has to run before the menu or the speed levels are used.
 */
#include "battle/hud/pause_menu.hpp"

#include "battle/field/all.hpp"
#include "battle/field/rain.hpp"
#include "battle/hud/draw_timer.hpp"
#include "battle/sound/audio_controller.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/texts/battlefield_scene_texts.hpp"

namespace parapet {
namespace {

using Modes = BattleData::BattleModes;

std::vector<float> DefaultSpeedLevels(Modes mode) {
    switch (mode) {
    case Modes::Single:
        return {1, 1.5f, 2};
    case Modes::Campain:
        return {1, 2, 3};
    case Modes::Atriction:
        return {1, 2};
    }
    throw std::logic_error("error");
}

// Time and the input mask change together, and RunTimeAt undoes both. The scale of 0 also serves
// as the sign that some window is open, which the pause button checks.
void StopTime() {
    Time::SetScale(0);
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::ModalMask);
}

void RunTimeAt(float speed) {
    Time::SetScale(speed);
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::NormalMask);
}

}  // namespace

void GameScene_PauseButtonScript::OnCreate() {
    TR = Self();
    PauseMenuTR = Self().Parent().Find("PauseMenu");
}

void GameScene_PauseButtonScript::Clicked() {
    // A window that has stopped time starts it again itself.
    if (Time::Scale() == 0)
        return;
    StopTime();
    ShowPaused(true);
    PauseMenuTR->SetActive(true);
}

void GameScene_PauseButtonScript::ShowPaused(bool isPaused) {
    TR->Find("Icon").SetActive(!isPaused);
    TR->Find("PausedIcon").SetActive(isPaused);
}

void GameScene_PauseMenuScript::InitGameplayValues() {
    CurrentGameplayValues = GameplayValues::Load().value_or(GameplayValues{});
    AudioControllerScript::SetRainVolume(CurrentGameplayValues.RainVolume);
    RainControllerScript::EnableRain(CurrentGameplayValues.IsEnabledRain);

    TimeSpeedValues = GAME_SCENE_TimeSpeedValues::Load(BattleData::BattleMode).value_or(std::vector<float>{});
    // Covers both a missing save and a saved list with no levels, so TimeSpeedValues leaves here
    // with at least two entries.
    if (TimeSpeedValues.empty())
        TimeSpeedValues = DefaultSpeedLevels(BattleData::BattleMode);
}

void GameScene_PauseMenuScript::SaveSettings() {
    // The volume buttons go straight to AudioControllerScript and leave CurrentGameplayValues
    // alone, so the volume is read back from the source, which must still exist when the menu is
    // destroyed. The check box has already stored its own value.
    CurrentGameplayValues.RainVolume = AudioControllerScript::RainAudioSource->Volume();
    GameplayValues::Save(CurrentGameplayValues);
    GAME_SCENE_TimeSpeedValues::Save(TimeSpeedValues);
}

void GameScene_PauseMenuScript::OnEnable() {
    DrawTimerScript::StopAudio();
    Messenger<bool>::Broadcast(GameEvent::GAME_SCENE_PAUSE, true, MessengerMode::DONT_REQUIRE_LISTENER);
    Adverts::ShowBanner("right");
}

void GameScene_PauseMenuScript::OnDisable() {
    DrawTimerScript::PlayAudio();
    Messenger<bool>::Broadcast(GameEvent::GAME_SCENE_PAUSE, false, MessengerMode::DONT_REQUIRE_LISTENER);
    Adverts::DestroyBanner();
}

void GameScene_PauseMenuContinueButtonScript::Clicked() {
    RunTimeAt(ChangeGameSpeedButtonScript::GetCurrentGameSpeed());
    GameScene_PauseButtonScript::GameContinued();
    // Hiding the menu comes last, so its OnDisable announces the end of the pause when time is
    // already running.
    GameScene_PauseMenuScript::CloseMenu();
}

void GameScene_PauseMenuQuitButtonScript::Clicked() {
    GameScene_QuitWindowScript::InstantiateMe();
}

void GameScene_QuitWindowScript::InstantiateMe() {
    constexpr float kInFrontOfMenu = 0.41f;
    // The menu's script sets GO when it is first shown, which has happened by the time its Quit
    // button can be pressed.
    const float z = GameScene_PauseMenuScript::GO->Position().z - kInFrontOfMenu;
    Prefabs::Make(kPrefab, &ALL::UI(), Vec3{Vec2{Camera::Main().Position()}, z});
}

void GameScene_QuitWindowScript::OnCreate() {
    using Texts = BattlefieldSceneTexts::QuitWindowTexts;
    GO = Self();
    const Text& question =
        BattleData::BattleMode == Modes::Campain ? Texts::TextQuitToCampain : Texts::TextQuitToMainMenu;
    Self().Find("Question").Get<Label>().SetText(question());
}

// Closing the menu first ends the pause for its listeners and removes the banner before the battle
// is handed to the enemy.
void GameScene_QuitWindowScript::YesButtonClicked() {
    GameScene_PauseMenuScript::CloseMenu();
    ALL::BattleEnded(BattleData::EnemyCountry, 0);
    GO->Destroy();
}

void GameScene_QuitWindowScript::NoButtonClicked() {
    GO->Destroy();
}

void MenuButtonScript::MouseUp() {
    StopTime();
    menuTR_->SetActive(true);
}

void MenuCloseButtonScript::MouseUp() {
    RunTimeAt(1);
    menuTR_->SetActive(false);
}

}  // namespace parapet
