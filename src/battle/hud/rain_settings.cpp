/*
 * Connects the pause menu's rain controls to the rain and its sound, applying each change at once
 * and leaving the saving to GameScene_PauseMenuScript.
 */
#include "battle/hud/rain_settings.hpp"

#include "battle/field/rain.hpp"
#include "battle/hud/pause_menu.hpp"
#include "battle/sound/audio_controller.hpp"

namespace parapet {

void EnableRainButtonScript::OnEnable() {
    UIButtonsScript::OnEnable();
    CheckMark().SetActive(GameScene_PauseMenuScript::CurrentGameplayValues.IsEnabledRain);
}

void EnableRainButtonScript::MouseUp() {
    Consume();
    // The release is consumed in either case, but it flips the mark only if IsGetMouseDown is set.
    if (!IsGetMouseDown)
        return;
    const bool isEnabled = !CheckMark().ActiveSelf();
    CheckMark().SetActive(isEnabled);
    RainControllerScript::EnableRain(isEnabled);
    GameScene_PauseMenuScript::CurrentGameplayValues.ChangeIsEnabledRainValue(isEnabled);
}

void ChangeRainVolumeScript::ChangeRainVolume(float sign) {
    // Eight steps lead from silence to a full gauge.
    constexpr float kStep = 0.125f;
    AudioControllerScript::ChangeRainVolume(sign * kStep);
    ShowVolume();
}

void ChangeRainVolumeScript::ShowVolume() {
    Self().Find("Gauge").Get<SpriteRenderer>().SetFill(AudioControllerScript::RainAudioSource->Volume());
}

}  // namespace parapet
