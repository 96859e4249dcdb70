#include "engine/random.hpp"

#include <random>

namespace parapet {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are ours.
std::mt19937_64 generator;

}  // namespace

void Random::Seed(std::uint64_t seed) {
    generator.seed(seed);
}

int Random::Range(int bottom, int top) {
    const std::int64_t span = std::int64_t{top} - bottom;
    if (span == 0)
        return bottom;
    const auto offset = static_cast<std::int64_t>(generator() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? bottom + offset : bottom - offset);
}

float Random::Range(float from, float to) {
    constexpr std::uint64_t kSteps = (1 << 23) - 1;
    const float fraction = static_cast<float>(generator() & kSteps) / kSteps;
    return from + (to - from) * fraction;
}

}  // namespace parapet
