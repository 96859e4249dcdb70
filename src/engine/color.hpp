/*
 * A plain colour value whose operations return a new colour and leave range checks to the caller.
 */
#pragma once

#include <cstdint>

namespace parapet {

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    // Takes the bytes as 0xRRGGBB: 0xff8000 gives red 1, green 128/255 or about 0.5, and blue 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color Shaded(float factor) const { return {R * factor, G * factor, B * factor, A}; }

    constexpr Color operator*(Color other) const {
        return {R * other.R, G * other.G, B * other.B, A * other.A};
    }
    constexpr bool operator==(const Color&) const = default;
};

// The fraction is not clamped: from 0 to 1, a fraction of 1.5 gives 1.5. Opacity is blended like
// the other channels.
constexpr Color Lerp(Color from, Color to, float fraction) {
    return {from.R + (to.R - from.R) * fraction, from.G + (to.G - from.G) * fraction,
            from.B + (to.B - from.B) * fraction, from.A + (to.A - from.A) * fraction};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{1, 0, 0};

}  // namespace parapet
