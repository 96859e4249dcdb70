/*
 * Plays short sounds from a pool of reusable sources and limits how many copies of a clip sound
 * together. A request first claims a place in the clip's count, then takes a source, which plays
 * and counts down its own life. When that ends, the source gives the place back and returns to the
 * pool or destroys itself. The controller must be created before its static methods are called, as
 * they work through `this_` and the rain source set there.
 */
#include "battle/sound/audio_controller.hpp"

#include "engine/random.hpp"
#include "engine/scene/prefabs.hpp"

namespace parapet {

// A clip of 3 seconds at time scale 2 gets 6 seconds of game time, which pass in 3 real ones.
void AudioSourceScript::SetAudioSourceAndPlay(const AudioClip* clip) {
    source_.SetClip(clip);
    source_.Play();
    // The countdown runs in game time, so scaling it gives the clip its real length at any speed.
    StartRoutine(LifeTime(clip->Length() * Time::Scale()));
}

Routine AudioSourceScript::LifeTime(float time) {
    // At least one frame passes, even for a clip of no length.
    do {
        co_await NextFrame{};
        time -= Time::Delta();
    } while (time > 0);

    AudioControllerScript& controller = *AudioControllerScript::this_;
    // The place is given back while the source still holds its clip; once pooled, it could be
    // given another.
    controller.sounding_.RemoveCurrentlyActiveAudio(source_.Clip());
    if (isDestroy_)
        Self().Destroy();
    else
        controller.RemoveAudioSourceFromScene(*this);
}

bool AudioControllerScript::CurrentlyActiveAudiosInScene::TryAddCurrentlyActiveAudioType_CheckLimit(
    const AudioClip* clip, int limit) {
    // A clip's entry stays in the map after its count falls to 0, so only its very first play
    // skips the limit.
    const auto [entry, isFirstPlay] = counts_.try_emplace(clip, 0);
    if (!isFirstPlay && entry->second >= limit)
        return false;
    ++entry->second;
    return true;
}

void AudioControllerScript::OnCreate() {
    this_ = this;
    RainAudioSource = Self().Get<AudioSource>();
    for (int count = 0; count < kPoolSize; ++count)
        RemoveAudioSourceFromScene(MakeSource());
}

void AudioControllerScript::AddNewAudioSourceToScene(Vec3 pos, const AudioClip* clip, SoundPriority priority,
                                                     float volume, int maxNumberOfThisAudioType,
                                                     float maxDistance) {
    if (!clip || !this_->sounding_.TryAddCurrentlyActiveAudioType_CheckLimit(clip, maxNumberOfThisAudioType))
        return;
    AudioSourceScript* source = this_->TakeSource(priority);
    if (!source) {
        // The place was claimed before a source was found, so it must be returned, or the clip
        // would creep up to its limit and fall silent.
        this_->sounding_.RemoveCurrentlyActiveAudio(clip);
        return;
    }
    source->Self().SetPosition(pos).SetActive(true);
    source->SetVolume(volume);
    source->SetMaxDistance(maxDistance);
    source->SetAudioSourceAndPlay(clip);
}

AudioSourceScript& AudioControllerScript::MakeSource() {
    return Prefabs::Make(kSourcePrefab, &Self()).Get<AudioSourceScript>();
}

AudioSourceScript* AudioControllerScript::TakeSource(SoundPriority priority) {
    if (!avaliableSources_.empty()) {
        AudioSourceScript* source = avaliableSources_.front();
        avaliableSources_.pop_front();
        return source;
    }
    if (priority == SoundPriority::Optional)
        return nullptr;
    AudioSourceScript& throwAway = MakeSource();
    // The flag makes this extra source destroy itself after its clip, so the pool does not grow
    // beyond its first size.
    throwAway.SetDestroyFlagAfterEndOfSoundsPlay();
    return &throwAway;
}

void AudioControllerScript::RemoveAudioSourceFromScene(AudioSourceScript& source) {
    source.Self().SetActive(false);
    avaliableSources_.push_back(&source);
}

void AudioControllerScript::SetRainVolume(float volume) {
    RainAudioSource->SetVolume(volume);
    // The volume is read back from the source, so the switch follows what the source holds rather
    // than what was asked for.
    ActivateRainSound(RainAudioSource->Volume() != 0);
}

void AudioControllerScript::ChangeRainVolume(float plussedValue) {
    SetRainVolume(RainAudioSource->Volume() + plussedValue);
}

void AudioControllerScript::ActivateRainSound(bool isActivate) {
    RainAudioSource->SetEnabled(isActivate);
}

const AudioClip* AnyClipOf(std::span<const AudioClip* const> clips) {
    // An empty list gives null, which AddNewAudioSourceToScene ignores.
    return clips.empty() ? nullptr : clips[Random::Range(0, static_cast<int>(clips.size()))];
}

}  // namespace parapet
