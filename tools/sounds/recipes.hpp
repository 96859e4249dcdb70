#pragma once

#include <string_view>

#include "signal.hpp"

namespace parapet::synth {

// Small arms and hits.
Signal RifleShot(Dice& dice);
Signal PistolShot(Dice& dice);
Signal MachineGunShot(Dice& dice);
Signal TankMachineGunShot(Dice& dice);
Signal Ricochet(Dice& dice);

// Explosions, from the smallest to the greatest.
Signal GrenadeBurst(Dice& dice);
Signal MineBurst(Dice& dice);
Signal CannonShot(Dice& dice);
Signal MortarBurst(Dice& dice);
Signal MortarOnArmour(Dice& dice);
Signal AntiTankBurst(Dice& dice);
Signal ArtilleryBurst(Dice& dice);
Signal TankBlownUp(Dice& dice);

// Shells on their way down; each lasts as long as the flight.
Signal MortarWhistle(Dice& dice);
Signal ArtilleryHowl(Dice& dice);
Signal AntiTankScream(Dice& dice);

// Loops.
Signal Footsteps(Dice& dice);
Signal TankTracks(Dice& dice);
Signal Rain(Dice& dice);

// A clock that ticks away the last six seconds of a stalemate.
Signal CountdownWarning(Dice& dice);

// Men.
Signal DeathCry(Dice& dice);
Signal Cough(Dice& dice);
// An order shouted by one man and taken up by `followers` others. The language is an espeak-ng voice.
Signal Shout(std::string_view language, std::string_view words, int followers, Dice& dice);

}  // namespace parapet::synth
