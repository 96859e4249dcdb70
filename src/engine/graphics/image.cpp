/*
 * Composes images pixel by pixel in plain integer arithmetic, clipping whatever falls outside the
 * target.
 */
#include "engine/graphics/image.hpp"

#include <algorithm>

namespace parapet {
namespace {

// Weights each colour by its share of the resulting opacity, as colours are stored unmultiplied.
// White at alpha 128 over opaque black weighs 32640 against 32385 and gives grey 128 at alpha 255.
Pixel Over(Pixel top, Pixel bottom) {
    const int upper = top.A * 255;
    const int lower = bottom.A * (255 - top.A);
    const int total = upper + lower;
    // Both pixels are fully transparent, and the division below would be by zero.
    if (total == 0)
        return bottom;
    const auto mix = [&](int high, int low) {
        return static_cast<std::uint8_t>((high * upper + low * lower) / total);
    };
    return {mix(top.R, bottom.R), mix(top.G, bottom.G), mix(top.B, bottom.B),
            static_cast<std::uint8_t>(total / 255)};
}

}  // namespace

void Image::Blend(const Image& other, int x, int y) {
    for (int row = std::max(y, 0); row < std::min(y + other.Height, Height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + other.Width, Width); ++column)
            At(column, row) = Over(other.At(column - x, row - y), At(column, row));
    }
}

// Starting at (-1, -1) with two more columns and rows yields the image with a rim of its own edge
// pixels.
Image Image::Part(int x, int y, int width, int height) const {
    Image part(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            part.At(column, row) = At(std::clamp(x + column, 0, Width - 1), std::clamp(y + row, 0, Height - 1));
    }
    return part;
}

bool Image::Opaque() const {
    return std::ranges::all_of(Pixels, [](Pixel pixel) { return pixel.A == 255; });
}

}  // namespace parapet
