#pragma once

#include "state/vocabulary.hpp"

namespace parapet {

// What a crew of each kind is worth when the computer weighs one army against another.
inline constexpr ByCrew<float> CrewsCoefs{1.2f, 1.05f, 0.7f, 1.1f, 0, 12};

}  // namespace parapet
