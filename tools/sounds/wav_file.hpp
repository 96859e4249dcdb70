#pragma once

#include <string>
#include <string_view>

#include "signal.hpp"

namespace parapet::synth {

// Both work on the plainest form of the format: a 44-byte header and 16-bit mono samples.
std::string EncodeWav(const Signal& sound);
Signal DecodeWav(std::string_view bytes);

}  // namespace parapet::synth
