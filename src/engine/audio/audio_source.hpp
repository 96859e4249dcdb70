#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/scene/animated.hpp"
#include "engine/scene/component.hpp"

namespace parapet {

// Plays one clip at its node, as heard from the main camera. It runs in real time whatever the time scale,
// falls silent when it is hidden or disabled, and behaves the same with or without a sound device.
class AudioSource final : public Component, private Animated {
public:
    enum Mode {
        Once,  // Waits for Play.
        Loop,  // Starts by itself whenever it is shown.
    };

    // The device on which sounds start from now on; null for none.
    static void SetOutput(AudioOutput* output);

    explicit AudioSource(const AudioClip* clip = nullptr, Mode mode = Once, float volume = 1)
        : clip_(clip), mode_(mode), volume_(volume) {}

    const AudioClip* Clip() const { return clip_; }
    void SetClip(const AudioClip* clip);

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Silences it and leaves its volume as it is.
    void SetMuted(bool muted) { muted_ = muted; }
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }

    // The distance from the camera at which the sound has died away. At 0 it is heard alike everywhere.
    void SetMaxDistance(float distance) { maxDistance_ = distance; }

    // From the start of the clip, also if it is playing already.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

    // How it sounds to the listener now.
    AudioMix Mix() const;

private:
    void Wake() override;
    void Sleep() override { Stop(); }
    void Animate(float seconds) override;

    const AudioClip* clip_;
    Mode mode_;
    float volume_;
    bool muted_ = false;
    float pitch_ = 1;
    float maxDistance_ = 0;

    bool playing_ = false;
    float played_ = 0;
    AudioMix sentMix_;
    std::unique_ptr<Voice> voice_;
};

}  // namespace parapet
