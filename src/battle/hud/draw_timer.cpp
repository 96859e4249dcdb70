/*
 * Turns the gap between DrawCheckerScript's stop time and its current draw time into a countdown
 * on a label. The colour and the warning sound change only in the frame in which the count crosses
 * the urgent limit, so the sound is not restarted every frame.
 */
#include "battle/hud/draw_timer.hpp"

#include "battle/hud/game_speed.hpp"
#include "battle/units/draw_checker.hpp"
#include "engine/audio/audio_source.hpp"

namespace parapet {

void DrawTimerScript::SetActive(bool isActive) {
    if (GO)
        GO->SetActive(isActive);
}

void DrawTimerScript::Destroy() {
    if (GO)
        GO->Destroy();
}

void DrawTimerScript::StopAudio() {
    if (!GO || !GO->Get<AudioSource>().IsPlaying())
        return;
    // Remembered only if the warning was really playing, so that PlayAudio does not start one that
    // was silent.
    isPauseMenuWasOpenedWhileAudioSourcePlays_ = true;
    GO->Get<AudioSource>().Stop();
}

void DrawTimerScript::PlayAudio() {
    // The exchange clears the flag, so one stop allows one restart.
    if (GO && std::exchange(isPauseMenuWasOpenedWhileAudioSourcePlays_, false))
        GO->Get<AudioSource>().Play();
}

void DrawTimerScript::OnCreate() {
    GO = Self();
    isPauseMenuWasOpenedWhileAudioSourcePlays_ = false;
    Self().SetActive(DrawCheckerScript::IsCoroutineEnabled());
}

void DrawTimerScript::OnFrame() {
    // Cut off, not rounded: 6.2 seconds show as 6, and 5.9 show as 5 and are already urgent.
    const int value = TruncateToInt(DrawCheckerScript::StopTime - DrawCheckerScript::DrawTime);
    const bool isUrgent = value <= StartAudioTime;
    const bool wasUrgent = std::exchange(prevFrameValue_, value) <= StartAudioTime;
    Label& timerText = Self().Find("Text").Get<Label>().SetText(ToText(value));
    if (isUrgent == wasUrgent)
        return;

    timerText.SetColor(isUrgent ? kRed : kWhite);
    AudioSource& warning = Self().Get<AudioSource>();
    if (isUrgent) {
        // The warning runs at the pace of the game.
        warning.SetPitch(ChangeGameSpeedButtonScript::GetCurrentGameSpeed());
        warning.Play();
    } else {
        warning.Stop();
    }
}

}  // namespace parapet
