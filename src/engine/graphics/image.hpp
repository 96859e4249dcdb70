#pragma once

#include <cstdint>
#include <vector>

namespace parapet {

struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;
};

// Pixels in rows from the top left, their colours not multiplied by their opacity.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {})
        : Width(width), Height(height), Pixels(1UL * width * height, fill) {}

    Pixel& At(int x, int y) { return Pixels[y * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[y * Width + x]; }

    // Lays `other` over this with its top left corner at (x, y).
    void Blend(const Image& other, int x, int y);

    // A part of this; beyond the edges their pixels repeat.
    Image Part(int x, int y, int width, int height) const;

    bool Opaque() const;
};

}  // namespace parapet
