#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace parapet::synth {

inline constexpr int kSampleRate = 44100;

// A value that changes over a sound; its argument is in seconds.
using Curve = std::function<float(float)>;

// Moves from one value towards another, quickly at first.
Curve Glide(float from, float to, float timeConstant);

// Repeatable chance: a clip's name is its seed, so variants of one recipe differ and every build sounds the
// same.
class Dice {
public:
    explicit Dice(std::string_view seed);
    float Range(float low, float high);
    // The value, off by at most the given fraction of itself.
    float About(float value, float spread = 0.12f) { return value * Range(1 - spread, 1 + spread); }

private:
    std::uint64_t state_ = 0xcbf29ce484222325;
};

// A mono sound. Every operation returns the changed sound, so that a recipe reads as a chain.
class Signal {
public:
    Signal() = default;
    explicit Signal(std::vector<float> samples) : samples_(std::move(samples)) {}

    static Signal Silence(float seconds);
    static Signal Noise(float seconds, Dice& dice);
    static Signal Sine(float seconds, const Curve& hertz);
    static Signal Saw(float seconds, const Curve& hertz);
    // Single clicks of random size at random moments, about `perSecond` of them.
    static Signal Clicks(float seconds, const Curve& perSecond, Dice& dice);

    const std::vector<float>& Samples() const { return samples_; }
    float Seconds() const;
    float Peak() const;

    Signal LowPass(const Curve& hertz) const;
    Signal LowPass(float hertz) const;
    Signal HighPass(float hertz) const;
    Signal BandPass(const Curve& hertz, float sharpness) const;
    Signal BandPass(float hertz, float sharpness) const;

    Signal Shaped(const Curve& gain) const;
    // Rises over `attack` seconds and then dies away.
    Signal Struck(float attack, float timeConstant) const;
    // Makes the level flutter at random, about `hertz` times a second; a depth of 1 reaches silence.
    Signal Roughened(float hertz, float depth, Dice& dice) const;
    // Squashes the peaks, as a sound does that is too loud for the ear.
    Signal Overdriven(float amount) const;
    // Scaled so that its peak is at the given level.
    Signal AtLevel(float peak) const;
    // Played faster or slower, which shifts its pitch.
    Signal AtSpeed(float factor) const;
    // Cut or padded to a length, with a fade over its last part.
    Signal Lasting(float seconds, float fade) const;
    // Its last `overlap` seconds folded onto its start, so that it repeats without a seam.
    Signal Looped(float overlap) const;

    // Mixes another sound in at the given peak level, growing if need be.
    Signal& Add(const Signal& other, float peak, float atSeconds = 0);
    // The same for a loop of fixed length: what runs over the end comes back in at the start.
    Signal& AddAround(const Signal& other, float peak, float atSeconds);

private:
    std::vector<float> samples_;
};

}  // namespace parapet::synth
