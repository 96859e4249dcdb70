/*
 * Makes and alters mono sounds held as plain arrays of samples at kSampleRate. The generators fill
 * a new array, the filters and shapers return an altered copy, and Add and AddAround change the
 * signal they are called on. Curves are read once per sample, with time counted from the start of
 * that signal. Random operations draw from the caller's Dice and move it on, so adding, dropping
 * or reordering draws changes everything drawn later from it.
 */
#include "signal.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace parapet::synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// About one over the square root of two: the highest sharpness that gives a low or high pass no
// bump at its cutoff.
constexpr float kFlatResponse = 0.707f;

// Rounds to the nearest sample: 0.0002 seconds is 8.82 samples and becomes 9. The time must not be
// negative, as the result is unsigned.
std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float SecondsAt(std::size_t index) {
    return static_cast<float>(index) / kSampleRate;
}

Curve Constant(float value) {
    return [value](float) { return value; };
}

enum class Band { Low, Middle, High };

// A state-variable filter, which stays stable while its frequency is swept.
Signal Filter(const Signal& input, Band band, const Curve& hertz, float sharpness) {
    std::vector<float> samples = input.Samples();
    const float damping = 1 / sharpness;
    float middleState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The tangent makes the cutoff land on the requested frequency despite the sampling. It
        // grows without bound at half the sample rate, so the clamp stops at 0.45, or 19845 Hz.
        const float tuning = std::tan(kPi * std::clamp(hertz(SecondsAt(i)) / kSampleRate, 0.0001f, 0.45f));
        // The three outputs depend on one another within the same sample; this is that loop solved
        // for the high band. Damping and tuning are positive, so the divisor stays above 1.
        const float high =
            (samples[i] - (damping + tuning) * middleState - lowState) / (1 + tuning * (damping + tuning));
        const float middle = tuning * high + middleState;
        const float low = tuning * middle + lowState;
        // The states carry over to the next sample, so they change after all three outputs have
        // been worked out.
        middleState = tuning * high + middle;
        lowState = tuning * middle + low;
        // Without the damping factor the middle band would grow louder with sharpness; with it the
        // gain at the centre is 1.
        samples[i] = band == Band::Low ? low : band == Band::High ? high : middle * damping;
    }
    return Signal(std::move(samples));
}

// The wave is given as a function of its phase, from 0 to 1.
Signal Oscillate(float seconds, const Curve& hertz, float (*wave)(float)) {
    std::vector<float> samples(SampleCount(seconds));
    float phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = wave(phase);
        // Summing small steps keeps the wave unbroken while the pitch moves. At 441 Hz the phase
        // advances by 0.01, so a cycle takes 100 samples. The wrap stops the sum from growing and
        // losing precision.
        phase = std::fmod(phase + hertz(SecondsAt(i)) / kSampleRate, 1.0f);
    }
    return Signal(std::move(samples));
}

}  // namespace

Curve Glide(float from, float to, float timeConstant) {
    // After one time constant 37% of the distance is left: Glide(1000, 1700, 0.2f) is at about
    // 1442 after 0.2 seconds.
    return [=](float time) { return to + (from - to) * std::exp(-time / timeConstant); };
}

Dice::Dice(std::string_view seed) {
    for (const char letter : seed)
        state_ = (state_ ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
}

float Dice::Range(float low, float high) {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // A float holds 24 bits exactly, so the top 24 bits give an even fraction from 0 to just under
    // 1.
    const auto top24Bits = static_cast<float>((state_ * 0x2545f4914f6cdd1d) >> 40);
    return low + (high - low) * top24Bits / (1 << 24);
}

Signal Signal::Silence(float seconds) {
    return Signal(std::vector<float>(SampleCount(seconds)));
}

Signal Signal::Noise(float seconds, Dice& dice) {
    Signal noise = Silence(seconds);
    for (float& sample : noise.samples_)
        sample = dice.Range(-1, 1);
    return noise;
}

Signal Signal::Sine(float seconds, const Curve& hertz) {
    return Oscillate(seconds, hertz, [](float phase) { return std::sin(2 * kPi * phase); });
}

Signal Signal::Saw(float seconds, const Curve& hertz) {
    return Oscillate(seconds, hertz, [](float phase) { return 1 - 2 * phase; });
}

Signal Signal::Clicks(float seconds, const Curve& perSecond, Dice& dice) {
    Signal clicks = Silence(seconds);
    // Every sample has a chance of the rate over kSampleRate: at 520 per second about 1.2% of
    // samples click. A click costs a second draw for its size.
    for (std::size_t i = 0; i < clicks.samples_.size(); ++i) {
        // Cubing makes most clicks faint and a few loud.
        if (dice.Range(0, kSampleRate) < perSecond(SecondsAt(i)))
            clicks.samples_[i] = std::pow(dice.Range(-1, 1), 3.0f);
    }
    return clicks;
}

float Signal::Seconds() const {
    return SecondsAt(samples_.size());
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples_)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal Signal::LowPass(const Curve& hertz) const {
    return Filter(*this, Band::Low, hertz, kFlatResponse);
}

Signal Signal::LowPass(float hertz) const {
    return LowPass(Constant(hertz));
}

Signal Signal::HighPass(float hertz) const {
    return Filter(*this, Band::High, Constant(hertz), kFlatResponse);
}

Signal Signal::BandPass(const Curve& hertz, float sharpness) const {
    return Filter(*this, Band::Middle, hertz, sharpness);
}

Signal Signal::BandPass(float hertz, float sharpness) const {
    return BandPass(Constant(hertz), sharpness);
}

Signal Signal::Shaped(const Curve& gain) const {
    Signal shaped = *this;
    for (std::size_t i = 0; i < samples_.size(); ++i)
        shaped.samples_[i] *= gain(SecondsAt(i));
    return shaped;
}

Signal Signal::Struck(float attack, float timeConstant) const {
    // Both branches give 1 at the end of the attack, so the level does not jump. An attack of 0
    // goes straight to the decay and divides by nothing.
    return Shaped(
        [=](float time) { return time < attack ? time / attack : std::exp((attack - time) / timeConstant); });
}

Signal Signal::Roughened(float hertz, float depth, Dice& dice) const {
    // The tanh of a peak of 2 is 0.96, so a depth of 0.45 keeps the gain between about 0.57 and
    // 1.43.
    const Signal flutter = Noise(Seconds(), dice).LowPass(hertz).AtLevel(2);
    Signal rough = *this;
    // The flutter's length went through seconds and back with rounding, so the shorter of the two
    // sets the bound.
    for (std::size_t i = 0; i < std::min(samples_.size(), flutter.samples_.size()); ++i)
        rough.samples_[i] *= 1 + depth * std::tanh(flutter.samples_[i]);
    return rough;
}

Signal Signal::Overdriven(float amount) const {
    // Levelling first makes the effect independent of the input's loudness. With an amount of 3
    // the peak becomes 0.995 and a sample at half the peak 0.905.
    Signal driven = AtLevel(amount);
    for (float& sample : driven.samples_)
        sample = std::tanh(sample);
    return driven;
}

Signal Signal::AtLevel(float peak) const {
    const float current = Peak();
    // A silent or empty signal has no peak to divide by and stays silent.
    return Shaped(Constant(current > 0 ? peak / current : 0));
}

Signal Signal::AtSpeed(float factor) const {
    std::vector<float> samples;
    // Needs a factor above 0, or the position would not advance. The bound leaves a right-hand
    // neighbour to blend with, so a factor of 1 drops the last sample. A factor of 2 halves the
    // length and raises the pitch by an octave.
    for (double position = 0; position + 1 < static_cast<double>(samples_.size()); position += factor) {
        const auto before = static_cast<std::size_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(before));
        samples.push_back(std::lerp(samples_[before], samples_[before + 1], fraction));
    }
    return Signal(std::move(samples));
}

Signal Signal::Lasting(float seconds, float fade) const {
    Signal cut = *this;
    cut.samples_.resize(SampleCount(seconds));
    // For 2 seconds with a fade of 0.5 the gain is 1 until 1.5, 0.25 at 1.75 and 0 at the end.
    return cut.Shaped([=](float time) { return std::pow(std::min((seconds - time) / fade, 1.0f), 2.0f); });
}

Signal Signal::Looped(float overlap) const {
    const std::size_t folded = SampleCount(overlap);
    // The loop is shorter than the source by the overlap, and the source must be at least twice as
    // long as the overlap.
    const std::size_t length = samples_.size() - folded;
    Signal loop = *this;
    loop.samples_.resize(length);
    for (std::size_t i = 0; i < folded; ++i) {
        const float angle = kPi / 2 * SecondsAt(i) / overlap;
        // The first sample is wholly the one that followed the loop's last sample, which hides the
        // join. Sine and cosine keep the power even while two unrelated noises cross.
        loop.samples_[i] = samples_[i] * std::sin(angle) + samples_[length + i] * std::cos(angle);
    }
    return loop;
}

Signal& Signal::Add(const Signal& other, float peak, float atSeconds) {
    // Growing first means that no index wraps in AddAround, which does the mixing for both.
    samples_.resize(std::max(samples_.size(), SampleCount(atSeconds) + other.samples_.size()));
    return AddAround(other, peak, atSeconds);
}

Signal& Signal::AddAround(const Signal& other, float peak, float atSeconds) {
    // The index wraps by this signal's length, so the loop must already have samples.
    std::size_t index = SampleCount(atSeconds);
    const Signal scaled = other.AtLevel(peak);
    for (const float sample : scaled.samples_)
        samples_[index++ % samples_.size()] += sample;
    return *this;
}

}  // namespace parapet::synth
