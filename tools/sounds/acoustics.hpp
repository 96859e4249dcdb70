#pragma once

#include "signal.hpp"

namespace parapet::synth {

// A struck steel plate: partials in no harmonic order, the high ones dying first.
Signal Clang(float hertz, float timeConstant, Dice& dice);

// The blow that is felt more than heard: a tone dropping fast to the given pitch.
Signal Thump(float hertz, float timeConstant);

// The sound as heard across open country: a few dull echoes from woods and ridges, and a rolling tail.
Signal Outdoors(const Signal& dry, float seconds, float wetness, Dice& dice);

// Brings the loudest stretch of a sound to a level, in decibels below full scale, without letting it clip.
Signal AtLoudness(const Signal& sound, float decibels);

}  // namespace parapet::synth
