/*
 * Turns floats into ints and text with a defined result for NaN, infinities and values out of
 * range.
 */
#include "engine/numbers.hpp"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace parapet {

int TruncateToInt(float value) {
    constexpr float kRange = 2147483648.f;
    // The upper limit is exclusive because 2147483648 is one more than the highest int, while the
    // lowest int itself fits. NaN fails both comparisons.
    const bool fits = value >= -kRange && value < kRange;
    return fits ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

float Round(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

std::string ToText(float value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too, and would otherwise come out as "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string ToText(int value) {
    return std::to_string(value);
}

}  // namespace parapet
