#pragma once

#include <cstdint>

namespace parapet {

// The one source of chance: a seed and the same input give the same game.
// Nothing that depends on being drawn or heard may take numbers from it.
struct Random {
    static void Seed(std::uint64_t seed);

    // From `bottom` towards, but not including, `top`; `bottom` when the two are equal.
    static int Range(int bottom, int top);

    // Between the two, both included, in either order.
    static float Range(float from, float to);
};

}  // namespace parapet
