/*
 * Builds struck sounds and places them in a space. Clang and Thump make the raw blows, Outdoors
 * adds a scattered tail and three echoes, and AtLoudness measures a finished sound and drives it
 * through a soft limiter. Randomness comes from the caller's Dice, so the order of the draws is
 * part of the result.
 */
#include "acoustics.hpp"

#include <algorithm>
#include <cmath>

namespace parapet::synth {
namespace {

constexpr float kCeiling = 0.88f;
constexpr float kLoudnessWindow = 0.2f;

// Smears a sound over time by adding many faint, ever fainter copies at random delays.
Signal Scattered(const Signal& dry, float seconds, Dice& dice) {
    constexpr int kReflections = 700;
    std::vector<float> tail = Signal::Silence(seconds).Samples();
    for (int reflection = 0; reflection < kReflections; ++reflection) {
        const float lateness = dice.Range(0.02f, 1);
        // The earliest copies keep up to about 0.91 of the level and the last about 0.01. Signs
        // are random, so copies partly cancel and do not simply pile up.
        const float gain = dice.Range(-1, 1) * std::exp(-4.5f * lateness);
        const auto delay = static_cast<std::size_t>(lateness * seconds * kSampleRate);
        // Copies are cut off at the end of the tail. The inner min keeps the unsigned subtraction
        // from wrapping round when the delay lies beyond it.
        const std::size_t count = std::min(dry.Samples().size(), tail.size() - std::min(delay, tail.size()));
        for (std::size_t i = 0; i < count; ++i)
            tail[delay + i] += gain * dry.Samples()[i];
    }
    return Signal(std::move(tail));
}

// The mean level of the loudest window, leaving out the deep bass that the ear hardly counts.
float Loudness(const Signal& sound) {
    const std::vector<float> samples = sound.HighPass(90).Samples();
    const auto window = static_cast<std::size_t>(kLoudnessWindow * kSampleRate);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // The sample that leaves the window is taken off as the new one comes in, so one pass
        // covers all windows.
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // The division is by the full window even for a shorter sound, so a brief click measures
    // quieter than its peak suggests.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

Signal Limited(const Signal& sound, float gain) {
    std::vector<float> samples = sound.Samples();
    for (float& sample : samples)
        sample = kCeiling * std::tanh(sample * gain / kCeiling);
    return Signal(std::move(samples));
}

}  // namespace

Signal Clang(float hertz, float timeConstant, Dice& dice) {
    // After seven time constants an exponential decay is down to about a thousandth, so the cut is
    // hardly heard.
    const float seconds = 7 * timeConstant;
    Signal clang;
    for (const float ratio : {1.0f, 1.59f, 2.14f, 2.65f, 3.5f, 4.23f, 5.4f, 6.8f}) {
        const float partial = dice.About(hertz * ratio, 0.04f);
        const Signal ring = Signal::Sine(seconds, [partial](float) { return partial; });
        // The partial at 4.23 times the pitch has about half the time constant of the lowest one.
        clang.Add(ring.Struck(0.0005f, timeConstant / std::sqrt(ratio)),
                  dice.Range(0.5f, 1) / std::sqrt(ratio));
    }
    return clang.Add(Signal::Noise(seconds, dice).BandPass(hertz * 3, 0.8f).Struck(0.0003f, timeConstant / 6),
                     2);
}

Signal Thump(float hertz, float timeConstant) {
    return Signal::Sine(7 * timeConstant, Glide(hertz * 3, hertz, timeConstant / 3))
        .Struck(0.001f, timeConstant);
}

Signal Outdoors(const Signal& dry, float seconds, float wetness, Dice& dice) {
    Signal heard;
    heard.Add(dry, 1);
    heard.Add(Scattered(dry, seconds, dice).LowPass(Glide(3800, 600, seconds / 4)), wetness);
    // The echoes come after about 0.11, 0.24 and 0.41 seconds, each duller and fainter than the
    // one before.
    for (const float echo : {1.0f, 2.2f, 3.7f})
        heard.Add(dry.LowPass(1900 / echo), wetness * 0.7f / echo, dice.About(0.11f * echo, 0.2f));
    return heard.HighPass(28).Lasting(seconds, seconds * 0.4f);
}

Signal AtLoudness(const Signal& sound, float decibels) {
    // Twenty decibels are a factor of ten, so -20 asks for a level of 0.1.
    const float wanted = std::pow(10.0f, decibels / 20);
    // The limiter takes back some of the gain, so the level is approached in a few rounds.
    float gain = wanted / Loudness(sound);
    // Each round limits the original sound afresh and corrects the gain by what is still lacking.
    // The sound must not be silent, since its loudness is a divisor.
    for (int round = 0; round < 3; ++round)
        gain *= wanted / Loudness(Limited(sound, gain));
    return Limited(sound, gain);
}

}  // namespace parapet::synth
