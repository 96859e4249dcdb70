/*
 * Mixes the longer background sounds from small noises and the blows of acoustics. Footsteps,
 * TankTracks and Rain are made as loops: steady noise is produced with half a second to spare,
 * which Looped uses up, and single events go in through AddAround so that their tails may cross
 * the end. CountdownWarning plays once and fades out. The same Dice serves a whole recipe, so
 * reordering its calls changes the sound.
 */
#include "acoustics.hpp"
#include "recipes.hpp"

namespace parapet::synth {
namespace {

// Seconds of noise made beyond the length of a loop. The length generated and the call to Looped
// must use the same value.
constexpr float kSeam = 0.5f;

// A boot in wet earth, with the jingle of kit after it.
Signal Step(Dice& dice) {
    Signal step;
    step.Add(Signal::Noise(0.25f, dice).LowPass(dice.About(260)).Struck(0.004f, 0.03f), 1);
    step.Add(Signal::Noise(0.25f, dice)
                 .BandPass(Glide(700, dice.About(1700), 0.05f), 1.5f)
                 .Roughened(160, 0.9f, dice)
                 .Struck(0.02f, 0.035f),
             0.4f);
    return step.Add(Clang(dice.Range(1700, 2500), 0.012f, dice), dice.Range(0.02f, 0.08f),
                    dice.Range(0.04f, 0.1f));
}

// One firing of a slow, badly silenced petrol engine.
Signal ExhaustBeat(Dice& dice) {
    Signal beat;
    beat.Add(Thump(dice.About(58, 0.04f), 0.022f), 1);
    return beat.Add(Signal::Noise(0.15f, dice).BandPass(dice.About(260), 1.1f).Struck(0.002f, 0.02f), 0.9f);
}

}  // namespace

Signal Footsteps(Dice& dice) {
    constexpr int kSteps = 10;
    // The stride is drawn once per loop, which makes the ten steps last about 4 seconds. Only the
    // small delay of each step varies, and it is never negative, so no step falls before the
    // start.
    const float stride = dice.About(0.4f, 0.05f);
    Signal loop = Signal::Silence(kSteps * stride);
    for (int step = 0; step < kSteps; ++step)
        loop.AddAround(Step(dice), dice.Range(0.65f, 1),
                       static_cast<float>(step) * stride + dice.Range(0.01f, 0.04f));
    return loop;
}

Signal TankTracks(Dice& dice) {
    constexpr float kSeconds = 4;
    // That is 19 beats a second. The count divides by 4, so the stress on every fourth beat
    // carries on evenly when the loop starts again.
    constexpr int kBeats = 76;
    constexpr int kLinks = 26;
    const Signal gears = Signal::Noise(kSeconds + kSeam, dice).BandPass(610, 14).Roughened(5, 0.6f, dice);
    const Signal grinding = Signal::Noise(kSeconds + kSeam, dice).LowPass(420).Roughened(25, 0.6f, dice);
    Signal loop;
    loop.Add(gears.Looped(kSeam), 0.16f).Add(grinding.Looped(kSeam), 0.45f);
    for (int beat = 0; beat < kBeats; ++beat)
        loop.AddAround(ExhaustBeat(dice), beat % 4 == 0 ? 0.9f : 0.65f,
                       static_cast<float>(beat) * kSeconds / kBeats);
    for (int link = 0; link < kLinks; ++link) {
        const float time = static_cast<float>(link) * kSeconds / kLinks + dice.Range(0, 0.02f);
        // The last link falls at about 3.85 s and its clang lasts around 0.2 s, so it runs past
        // the 4 seconds.
        loop.AddAround(Clang(dice.About(480), 0.03f, dice), dice.Range(0.3f, 0.55f), time);
        loop.AddAround(Clang(dice.About(820), 0.016f, dice), dice.Range(0.1f, 0.25f), time + 0.06f);
    }
    // The last squeal ends at 3.8 s, inside the loop.
    for (const float time : {0.6f, 1.9f, 3.2f}) {
        const Signal squeal =
            Signal::Noise(0.6f, dice).BandPass(Glide(dice.About(2500), dice.About(2100), 0.2f), 70);
        loop.AddAround(squeal.Struck(0.15f, 0.15f).Lasting(0.6f, 0.2f), 0.13f, time);
    }
    return loop;
}

Signal Rain(Dice& dice) {
    constexpr float kSeconds = 8 + kSeam;
    Signal rain;
    rain.Add(Signal::Noise(kSeconds, dice).HighPass(900).LowPass(6500).Roughened(0.7f, 0.12f, dice), 0.6f);
    rain.Add(Signal::Noise(kSeconds, dice).BandPass(420, 0.5f).Roughened(0.4f, 0.2f, dice), 0.3f);
    // Each band gets clicks of its own. One set put through all four filters would make the drops
    // of every pitch fall at the same moments.
    for (const float dropHertz : {1100.0f, 1900.0f, 3100.0f, 4700.0f}) {
        const Signal drops = Signal::Clicks(
            kSeconds, [](float) { return 70; }, dice);
        rain.Add(drops.BandPass(dropHertz, 4), 0.6f);
    }
    return rain.Looped(kSeam);
}

Signal CountdownWarning(Dice& dice) {
    constexpr int kTicks = 6;
    Signal clock;
    for (int tick = 0; tick < kTicks; ++tick) {
        const auto second = static_cast<float>(tick);
        // From the first tick to the sixth, the weight rises from 0.6 to 1 and the pitch from 620
        // to 795.
        const float urgency = 0.6f + 0.08f * second;
        clock.Add(Clang(620 + 35 * second, 0.13f, dice), urgency, second)
            .Add(Thump(90, 0.05f), urgency * 0.7f, second);
        clock.Add(Clang(1700, 0.01f, dice), 0.3f, second + 0.5f);
    }
    // The last tick starts at 5 s and its clang lasts about 0.9 s, so it fits into the six
    // seconds, with the fade over its faint end.
    return clock.Lasting(kTicks, 0.2f);
}

}  // namespace parapet::synth
