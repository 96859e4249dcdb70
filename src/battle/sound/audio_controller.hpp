#pragma once

#include <deque>
#include <span>
#include <unordered_map>

#include "engine/audio/audio_source.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {

// What becomes of a sound when every pooled source is busy.
enum class SoundPriority { Must, Optional };

// Plays one clip, and then returns to the pool or, if it was made for this clip alone, destroys itself.
class AudioSourceScript final : public Script {
public:
    explicit AudioSourceScript(AudioSource& source) : source_(source) {}

    void SetVolume(float volume) { source_.SetVolume(volume); }
    void SetMaxDistance(float maxDistance) { source_.SetMaxDistance(maxDistance); }
    void SetDestroyFlagAfterEndOfSoundsPlay() { isDestroy_ = true; }
    void SetAudioSourceAndPlay(const AudioClip* clip);

private:
    Routine LifeTime(float time);

    AudioSource& source_;
    bool isDestroy_ = false;
};

// Plays every short sound of the battle from a pool of sources, and owns the rain loop.
class AudioControllerScript final : public Script {
public:
    static constexpr int kPoolSize = 80;
    static constexpr std::string_view kSourcePrefab = "Prefabs/AudioPrefabs/AudioSource";

    static inline Ref<AudioSource> RainAudioSource;

    // Does nothing without a clip, or while `maxNumberOfThisAudioType` copies of it are sounding.
    static void AddNewAudioSourceToScene(Vec3 pos, const AudioClip* clip, SoundPriority priority, float volume,
                                         int maxNumberOfThisAudioType, float maxDistance);

    // The rain loop is off exactly while its volume is 0.
    static void SetRainVolume(float volume);
    static void ChangeRainVolume(float plussedValue);
    static void ActivateRainSound(bool isActivate);

private:
    friend class AudioSourceScript;

    // How many copies of each clip are sounding.
    class CurrentlyActiveAudiosInScene {
    public:
        bool TryAddCurrentlyActiveAudioType_CheckLimit(const AudioClip* clip, int limit);
        void RemoveCurrentlyActiveAudio(const AudioClip* clip) { --counts_[clip]; }

    private:
        std::unordered_map<const AudioClip*, int> counts_;
    };

    void OnCreate() override;
    AudioSourceScript& MakeSource();
    AudioSourceScript* TakeSource(SoundPriority priority);
    void RemoveAudioSourceFromScene(AudioSourceScript& source);

    static inline Ref<AudioControllerScript> this_;

    // In the order in which they came free.
    std::deque<AudioSourceScript*> avaliableSources_;
    CurrentlyActiveAudiosInScene sounding_;
};

// One of the clips, drawn at random.
const AudioClip* AnyClipOf(std::span<const AudioClip* const> clips);

}  // namespace parapet
