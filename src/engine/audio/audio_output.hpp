#pragma once

#include <memory>

namespace parapet {

class AudioClip;

// How a sound reaches the listener at one moment.
struct AudioMix {
    float Gain = 1;
    float Pan = 0;  // From -1 on the left to 1 on the right.
    float Pitch = 1;

    bool operator==(const AudioMix&) const = default;
};

// A clip sounding on the device. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Adjust(const AudioMix& mix) = 0;
};

// The sound device. It must outlive its voices.
class AudioOutput {
public:
    // The machine's device, or null when it has none.
    static std::unique_ptr<AudioOutput> Open();

    virtual ~AudioOutput() = default;

    // Null when the device has no voice to spare.
    virtual std::unique_ptr<Voice> Start(const AudioClip& clip, bool loops, const AudioMix& mix) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace parapet
