/*
 * Builds gunfire, explosions and falling shells by laying bands of filtered noise over one
 * another, each with its own attack and decay. Report, Blast, FallingEarth and Incoming are the
 * raw parts, GroundBurst and BurstOnSteel combine them, and the public recipes choose size, pitch
 * and levels. The level given to Add is the peak of that layer, so a mix is brought to a peak of 1
 * first where later layers must keep their proportion to it.
 */
#include <cmath>

#include "acoustics.hpp"
#include "recipes.hpp"

namespace parapet::synth {
namespace {

// The pitch curve, the swell and the final cut in Incoming all use this one length, so they must
// change together.
constexpr float kShellFlightSeconds = 2.05f;

// The report of a firearm: the bullet's crack, the bark of the muzzle and the push behind it.
Signal Report(float barkHertz, float timeConstant, Dice& dice) {
    // After 8 time constants the bark is down to 0.03% and the slowest layer to about 0.2%, so the
    // cut-off end is not heard.
    const float seconds = 8 * timeConstant;
    Signal shot;
    shot.Add(Signal::Noise(seconds, dice).HighPass(2200).Struck(0.0002f, timeConstant / 5), 0.9f);
    // The bark drops quickly in pitch: for 820 Hz it starts at 2050 and is near 1270 after 15
    // milliseconds.
    shot.Add(Signal::Noise(seconds, dice)
                 .BandPass(Glide(barkHertz * 2.5f, barkHertz, 0.015f), 0.9f)
                 .Struck(0.0004f, timeConstant),
             1);
    shot.Add(Signal::Noise(seconds, dice).LowPass(barkHertz / 2).Struck(0.002f, timeConstant * 1.3f), 0.6f);
    shot.Add(Thump(barkHertz / 8, timeConstant), 0.5f);
    // Overdriving the finished mix squashes the layers together, so that they sound like one event
    // and not four.
    return shot.Overdriven(3);
}

// An explosion in earth. A size of 1 is a mortar bomb; greater ones are deeper and roll on for longer.
Signal Blast(float size, Dice& dice) {
    const float seconds = 2.4f * size;
    // Dividing by the size makes big blasts darker: before the random spread the roar settles
    // towards 660 Hz at size 0.5 and 213 Hz at 1.55. Its time constant grows with the size as
    // well.
    const Signal roar = Signal::Noise(seconds, dice).LowPass(Glide(5200, dice.About(330) / size, 0.09f * size));
    const Signal rumble = Signal::Noise(seconds, dice).LowPass(dice.About(150)).Roughened(11, 0.7f, dice);
    Signal blast;
    blast.Add(Signal::Noise(0.2f, dice).HighPass(900).Struck(0.0003f, 0.014f), 0.8f);
    blast.Add(roar.Roughened(70, 0.7f, dice).Struck(0.002f, 0.3f * size), 1);
    blast.Add(Signal::Noise(seconds, dice)
                  .BandPass(dice.About(420), 0.8f)
                  .Roughened(35, 0.8f, dice)
                  .Struck(0.004f, 0.22f * size),
              0.5f);
    blast.Add(rumble.Struck(0.02f, 0.45f * size), 0.55f);
    // The thump falls more gently than the roar, by the square root: 52 Hz becomes about 42 at
    // size 1.5.
    blast.Add(Thump(dice.About(52) / std::sqrt(size), 0.16f * size), 0.7f);
    return blast.Overdriven(3.2f).Lasting(seconds, seconds / 3);
}

// Clods and stones pattering back to the ground.
Signal FallingEarth(float seconds, Dice& dice) {
    // The rate dies away from 520 a second; over 1.7 seconds that makes about 245 hits.
    const Signal hits = Signal::Clicks(seconds, Glide(520, 0, seconds / 3.5f), dice);
    Signal earth;
    // Both bands filter the same hits, so each one has its patter and its thud at the same moment.
    earth.Add(hits.BandPass(dice.About(1900), 1.2f), 0.7f).Add(hits.BandPass(380, 2), 1);
    return earth.Struck(0.2f, seconds / 2).Lasting(seconds, seconds / 3);
}

Signal GroundBurst(float size, float earthLevel, Dice& dice) {
    // Levelled so that earthLevel is a share of the burst's own peak.
    Signal burst = Outdoors(Blast(size, dice), 0.6f + 2.1f * size, 0.3f, dice).AtLevel(1);
    return burst.Add(FallingEarth(1.7f * size, dice), earthLevel, 0.3f * size);
}

Signal BurstOnSteel(float size, float clangHertz, Dice& dice) {
    Signal burst;
    // The clang goes in before the overdrive, so it is squashed along with the blast.
    burst.Add(Blast(size, dice), 1).Add(Clang(dice.About(clangHertz), 0.22f * size, dice), 0.9f);
    return Outdoors(burst.Overdriven(1.6f), 0.6f + 2 * size, 0.28f, dice);
}

// Air torn by a falling shell: a wavering tone over a rush, both swelling until the moment it lands.
Signal Incoming(float fromHertz, float toHertz, float toneLevel, float spinHertz, Dice& dice) {
    const float from = dice.About(fromHertz);
    const float to = dice.About(toHertz);
    const Curve pitch = [=](float time) {
        // The pitch moves slowly at first: halfway through the flight the progress is 0.33.
        const float progress = std::pow(time / kShellFlightSeconds, 1.6f);
        // Raising the ratio to the progress moves the pitch by even musical steps. From 2300 to
        // 950 Hz it has reached about 1720 halfway, before a wobble of 0.6%.
        return from * std::pow(to / from, progress) * (1 + 0.006f * std::sin(6.3f * spinHertz * time));
    };
    Signal flight;
    flight.Add(Signal::Sine(kShellFlightSeconds, pitch).Roughened(spinHertz, 0.45f, dice), toneLevel * 0.5f);
    // A sharpness of 28 leaves a narrow, whistling band, while the 1.6 below passes a broad rush.
    // With toneLevel at 0.85 the whistle leads, at 0.35 the rush.
    flight.Add(Signal::Noise(kShellFlightSeconds, dice).BandPass(pitch, 28), toneLevel);
    flight.Add(
        Signal::Noise(kShellFlightSeconds, dice).BandPass(pitch, 1.6f).Roughened(spinHertz * 2, 0.6f, dice),
        1 - toneLevel);
    const Curve approach = [](float time) { return std::pow(time / kShellFlightSeconds, 1.5f); };
    // The swell is at its loudest at the end, so the short fade is needed to avoid a click there.
    return flight.LowPass(6000).Shaped(approach).Lasting(kShellFlightSeconds, 0.07f);
}

}  // namespace

Signal RifleShot(Dice& dice) {
    // Brought to a peak of 1 so that the faint bolt sounds keep their distance from the shot.
    Signal shot =
        Outdoors(Report(dice.About(820, 0.2f), dice.About(0.036f), dice), 1.25f, 0.3f, dice).AtLevel(1);
    // Drawn once and used twice, so the two bolt sounds stay 0.17 seconds apart wherever the first
    // one falls.
    const float boltOpens = dice.About(0.52f);
    shot.Add(Clang(1500, 0.012f, dice), 0.05f, boltOpens);
    return shot.Add(Clang(1150, 0.014f, dice), 0.06f, boltOpens + 0.17f);
}

Signal PistolShot(Dice& dice) {
    return Outdoors(Report(dice.About(1400, 0.2f), 0.02f, dice), 0.85f, 0.24f, dice);
}

Signal MachineGunShot(Dice& dice) {
    Signal shot = Report(dice.About(640), 0.027f, dice);
    shot.Add(Clang(dice.About(900), 0.012f, dice), 0.25f, 0.045f);
    return Outdoors(shot, 0.7f, 0.22f, dice);
}

Signal TankMachineGunShot(Dice& dice) {
    // Short enough for four copies to cover a burst, and with the hull ringing behind it.
    Signal shot = Report(520, 0.024f, dice);
    shot.Add(Clang(310, 0.04f, dice), 0.3f);
    return Outdoors(shot, 0.42f, 0.18f, dice);
}

Signal Ricochet(Dice& dice) {
    const float whineSeconds = dice.Range(0.35f, 0.6f);
    // With this time constant a fifth of the fall in pitch is still to come when the whine ends.
    const Curve pitch = Glide(dice.Range(3200, 4800), dice.Range(900, 1600), whineSeconds / 1.6f);
    Signal whine;
    whine.Add(Signal::Sine(whineSeconds, pitch), 0.6f)
        .Add(Signal::Noise(whineSeconds, dice).BandPass(pitch, 20), 1);
    Signal hit;
    hit.Add(Clang(dice.Range(750, 1300), 0.045f, dice), 1);
    // The whine fades in over 0.02 seconds, behind the clang that starts the hit.
    hit.Add(whine.Roughened(90, 0.7f, dice).Struck(0.02f, whineSeconds / 3).Lasting(whineSeconds, 0.15f), 0.45f,
            0.01f);
    return Outdoors(hit, 0.75f, 0.12f, dice);
}

Signal GrenadeBurst(Dice& dice) {
    Signal burst = GroundBurst(dice.About(0.5f), 0.12f, dice);
    // The sharp report over a half-size burst gives the grenade a harder start than the mortar
    // bomb.
    return burst.Add(Report(dice.About(700), 0.04f, dice), 0.6f);
}

Signal MineBurst(Dice& dice) {
    Signal burst;
    burst.Add(Clang(2100, 0.006f, dice), 0.2f);
    // The burst follows the metallic click by 25 milliseconds, and the low pass dulls it.
    return burst.Add(GroundBurst(dice.About(0.72f), 0.25f, dice).LowPass(3800), 1, 0.025f);
}

Signal CannonShot(Dice& dice) {
    Signal shot;
    shot.Add(Blast(0.7f, dice), 1).Add(Report(330, 0.07f, dice), 0.9f);
    return Outdoors(shot.Overdriven(1.5f), 2.1f, 0.34f, dice);
}

Signal MortarBurst(Dice& dice) {
    return GroundBurst(dice.About(0.92f), 0.16f, dice);
}

Signal MortarOnArmour(Dice& dice) {
    return BurstOnSteel(0.8f, 290, dice);
}

Signal AntiTankBurst(Dice& dice) {
    return BurstOnSteel(0.7f, 470, dice);
}

Signal ArtilleryBurst(Dice& dice) {
    return GroundBurst(dice.About(1.55f, 0.06f), 0.18f, dice);
}

Signal TankBlownUp(Dice& dice) {
    Signal wreck = BurstOnSteel(1.5f, 150, dice).AtLevel(1);
    // A second, smaller blast follows while the first is still dying away.
    wreck.Add(Blast(0.8f, dice), 0.55f, 0.42f);
    // Plates come down and the ammunition cooks off.
    for (float time = 0.7f; time < 2.5f; time += dice.Range(0.12f, 0.4f)) {
        // Later pieces are fainter: the level is 0.23 at 0.7 seconds and 0.064 at 2.5. Starting
        // the loop at 0.7 keeps this division small.
        wreck.Add(Clang(dice.Range(260, 900), 0.06f, dice), 0.16f / time, time);
        // Each round goes off up to 0.2 seconds after its plate, so the two do not fall into step.
        // Add lengthens the wreck if a late one runs past the end.
        wreck.Add(Report(900, 0.014f, dice), 0.12f / time, time + dice.Range(0, 0.2f));
    }
    return wreck;
}

Signal MortarWhistle(Dice& dice) {
    return Incoming(2300, 950, 0.85f, 9, dice);
}

Signal ArtilleryHowl(Dice& dice) {
    return Incoming(1250, 330, 0.5f, 16, dice);
}

Signal AntiTankScream(Dice& dice) {
    return Incoming(3600, 1400, 0.35f, 30, dice);
}

}  // namespace parapet::synth
