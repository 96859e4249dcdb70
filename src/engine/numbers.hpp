#pragma once

#include <string>

namespace parapet {

// Conversions to int give the lowest int for NaN and for values out of range, never undefined behaviour.
int TruncateToInt(float value);
int RoundToInt(float value);  // Halves go to the even neighbour.
int FloorToInt(float value);
int CeilToInt(float value);

// Halves go to the even neighbour.
float Round(float value, int decimals = 0);

// Seven significant digits and a "." whatever the locale: 0.1f is "0.1" and 2.f is "2".
std::string ToText(float value);
std::string ToText(int value);

// Unlike std::clamp this accepts crossed limits, where `low` wins.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    if (value < low)
        return low;
    return value > high ? high : value;
}

template <class T>
constexpr T Lerp(T from, T to, float fraction) {
    return from + (to - from) * fraction;
}

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

}  // namespace parapet
