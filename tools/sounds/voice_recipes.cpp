/*
 * Makes human voices in two ways. Cries and coughs start as a buzz mixed with breath in Throat,
 * which Mouthed then filters into vowels. Orders are spoken by the espeak-ng program, read back as
 * a WAV file in Spoken and turned into shouts by Strained. All three public recipes layer their
 * parts into one signal and pass it through Outdoors last.
 */
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "acoustics.hpp"
#include "recipes.hpp"
#include "wav_file.hpp"

namespace parapet::synth {
namespace {

// The resonances of the mouth, in hertz.
using Vowel = std::array<float, 3>;
constexpr Vowel kAh{780, 1250, 2650};
constexpr Vowel kUh{560, 1050, 2450};

// A buzz or a breath passed through a mouth that slowly closes from one vowel to another.
Signal Mouthed(const Signal& throat, const Vowel& from, const Vowel& to, Dice& dice) {
    // One size divides all the resonances alike, so men differ while the vowel stays recognisable.
    const float headSize = dice.About(1, 0.1f);
    Signal voice;
    float level = 1;
    for (std::size_t formant = 0; formant < from.size(); ++formant) {
        // With a time constant of half the length, 14% of the way is left at the end: from 780
        // towards 560 Hz the first resonance gets to about 590.
        const Curve hertz = Glide(from[formant] / headSize, to[formant] / headSize, throat.Seconds() / 2);
        voice.Add(throat.BandPass(hertz, 7), level);
        // Add scales each resonance to this peak, which gives 1, 0.55 and about 0.3.
        level *= 0.55f;
    }
    return voice;
}

Signal Throat(float seconds, float hertz, float breathiness, Dice& dice) {
    // In radians per second, so the tremble runs at about 7 to 12 Hz.
    const float tremble = dice.Range(45, 75);
    const Curve pitch = [=](float time) {
        // The square root makes the pitch jump up and sag slowly: it peaks at 1.25 times the base
        // after 13% of the time and ends at about 0.76.
        const float arch = 1 + 0.25f * std::sin(4.4f * std::sqrt(time / seconds));
        return hertz * arch * (1 + 0.02f * std::sin(tremble * time) + 0.015f * std::sin(tremble * 3.7f * time));
    };
    Signal throat;
    throat.Add(Signal::Saw(seconds, pitch).LowPass(4000).Roughened(110, 0.6f, dice), 1 - breathiness);
    return throat.Add(Signal::Noise(seconds, dice), breathiness);
}

Signal Spoken(std::string_view language, std::string_view words, Dice& dice) {
    constexpr std::array kMen{"m1", "m2", "m3", "m4", "m6", "m7"};
    const auto whole = [&dice](float low, float high) { return static_cast<int>(dice.Range(low, high)); };
    // The program writes its WAV data to standard output. The option -b 1 declares the text as
    // UTF-8, which the German and Russian orders need.
    std::string command = "espeak-ng --stdout -z -b 1 -v " + std::string(language);
    // Taking 0.01 off the size keeps the truncated draw within 0 to 5, the valid indices.
    command += std::string("+") + kMen.at(static_cast<std::size_t>(whole(0, kMen.size() - 0.01f)));
    command += " -p " + std::to_string(whole(84, 99));
    command += " -s " + std::to_string(whole(112, 135));
    command += " \"" + std::string(words) + "\"";

    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot start espeak-ng");
    std::string bytes;
    // The byte stays an int until it has been compared, since as a char the value 255 could pass
    // for EOF.
    for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe))
        bytes.push_back(static_cast<char>(byte));
    // A missing program shows up here and not at popen, which succeeds once the shell has started.
    if (pclose(pipe) != 0)
        throw std::runtime_error("espeak-ng failed; is it installed?");
    return DecodeWav(bytes);
}

// A shouting voice is higher, hoarser and much brighter than a speaking one.
Signal Strained(const Signal& speech, Dice& dice) {
    // Playing it 6 to 16% faster raises the pitch and shortens the words by the same factor.
    const Signal raised = speech.AtSpeed(dice.Range(1.06f, 1.16f)).HighPass(380);
    Signal voice;
    voice.Add(raised, 1).Add(raised.BandPass(1700, 0.9f), 0.8f);
    return voice.Roughened(140, 0.45f, dice).Overdriven(4).LowPass(3900);
}

}  // namespace

Signal DeathCry(Dice& dice) {
    const float seconds = dice.Range(0.28f, 0.6f);
    const Signal throat = Throat(seconds, dice.Range(150, 260), 0.3f, dice);
    const Signal cry =
        Mouthed(throat, kAh, kUh, dice).Struck(0.025f, seconds * 0.7f).Lasting(seconds, seconds / 2);
    Signal death;
    death.Add(Signal::Noise(0.2f, dice).LowPass(650).Struck(0.001f, 0.022f), 0.8f);
    death.Add(cry.Overdriven(2).LowPass(3800), 1, 0.05f);
    return Outdoors(death, seconds + 0.5f, 0.12f, dice);
}

Signal Cough(Dice& dice) {
    const float hertz = dice.Range(115, 170);
    const float end = dice.Range(0.7f, 1.1f);
    Signal fit;
    for (float time = 0; time < end; time += dice.Range(0.2f, 0.3f)) {
        // The time stays below 1.1, so the last bark still has a level above 0.5.
        const float level = 1 - 0.45f * time;
        const Signal bark = Mouthed(Throat(0.24f, dice.About(hertz), 0.62f, dice), kAh, kUh, dice);
        fit.Add(bark.Struck(0.006f, 0.06f).Lasting(0.24f, 0.08f).Overdriven(2), level, time);
        fit.Add(Signal::Noise(0.2f, dice).BandPass(300, 1.5f).Struck(0.003f, 0.03f), level * 0.6f, time);
    }
    const Signal gasp =
        Signal::Noise(0.4f, dice).BandPass(Glide(1000, 1700, 0.2f), 5).Roughened(60, 0.5f, dice);
    // The length is read before Add extends the signal, so the gasp begins where the barks end.
    fit.Add(gasp.Struck(0.22f, 0.1f).Lasting(0.4f, 0.1f), 0.22f, fit.Seconds());
    return Outdoors(fit.LowPass(5000), fit.Seconds() + 0.4f, 0.1f, dice);
}

Signal Shout(std::string_view language, std::string_view words, int followers, Dice& dice) {
    Signal men;
    men.Add(Strained(Spoken(language, words, dice), dice), 1);
    // Each follower is a new run of espeak-ng with its own voice, pitch and speed. Followers are
    // duller, quieter and up to 0.16 seconds late, which leaves the leader in front.
    for (int man = 0; man < followers; ++man)
        men.Add(Strained(Spoken(language, words, dice), dice).LowPass(2600), dice.Range(0.3f, 0.5f),
                dice.Range(0.03f, 0.16f));
    return Outdoors(men, men.Seconds() + 0.9f, 0.26f, dice);
}

}  // namespace parapet::synth
