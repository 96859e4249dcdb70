/*
 * Plays clips through OpenAL. Open makes a context on the default device, Start gives each sound a
 * source of its own, and the returned voice owns that source and silences it when destroyed. A
 * clip's samples are uploaded once and shared by its voices. Voices must be gone before the
 * output, which deletes the buffers and closes the device. The macro has to precede the headers,
 * because it makes them declare the extension functions that are called directly.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_output.hpp"

namespace parapet {
namespace {

// Leaves headroom for a barrage over rifle fire; the device's limiter catches what is left.
constexpr float kMasterGain = 0.7f;
// A stereo pair stands 30 degrees to either side, so a sound at this angle comes from one speaker alone.
constexpr float kWidestAngle = 0.52f;

class OpenAlVoice final : public Voice {
public:
    explicit OpenAlVoice(ALuint source) : source_(source) {}
    // A copy would delete the same source a second time.
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    ~OpenAlVoice() override {
        // Stopping first makes the mixer fade the sound out rather than cut it with a click.
        alSourceStop(source_);
        alDeleteSources(1, &source_);
    }

    void Adjust(const AudioMix& mix) override {
        alSourcef(source_, AL_GAIN, mix.Gain);
        alSourcef(source_, AL_PITCH, mix.Pitch);
        // Places the sound on a circle of radius 1 around the listener, who faces down negative z.
        // A pan of 0 is straight ahead at (0, 0, -1); a pan of 1 is about (0.5, 0, -0.87), to the
        // right.
        const float angle = mix.Pan * kWidestAngle;
        alSource3f(source_, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    }

private:
    ALuint source_;
};

class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
        // Distance does not change loudness, so a source's position only pans it and AudioMix
        // alone sets the gain.
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, kMasterGain);
    }
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    ~OpenAlOutput() override {
        // Buffers belong to the context's device, so they go while the context is still current.
        // After that the context must be released before it is destroyed, and destroyed before the
        // device can close.
        for (const auto& [clip, buffer] : buffers_)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::unique_ptr<Voice> Start(const AudioClip& clip, bool loops, const AudioMix& mix) override {
        // Clears any earlier error, so that the check below speaks only of alGenSources.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        // The device has a limited number of sources; when they run out the sound is dropped and
        // the caller gets null.
        if (alGetError() != AL_NO_ERROR)
            return nullptr;
        // From here the voice owns the source, so an exception further down still frees it.
        auto voice = std::make_unique<OpenAlVoice>(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcei(source, AL_LOOPING, loops);
        voice->Adjust(mix);
        alSourcePlay(source);
        return voice;
    }

    void SetPaused(bool paused) override {
        // The main loop calls this every frame; the exchange stores the new state and lets only a
        // change through to the device.
        if (paused == std::exchange(paused_, paused))
            return;
        if (paused)
            alcDevicePauseSOFT(device_);
        else
            alcDeviceResumeSOFT(device_);
    }

private:
    ALuint BufferOf(const AudioClip& clip) {
        // The key is the clip's address, so a clip must stay in place for as long as this output
        // lives.
        const auto [entry, isNew] = buffers_.try_emplace(&clip);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            // The samples go up as mono, since OpenAL does not pan a stereo buffer by its
            // position.
            alBufferData(entry->second, AL_FORMAT_MONO16, clip.Samples().data(),
                         static_cast<ALsizei>(clip.Samples().size_bytes()), clip.SampleRate());
        }
        return entry->second;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    bool paused_ = false;
    std::unordered_map<const AudioClip*, ALuint> buffers_;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    // Pairs of name and value, ended by 0. HRTF is turned off because its headphone filtering
    // would replace the plain panning between two speakers.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlOutput>(device, context);
}

}  // namespace parapet
