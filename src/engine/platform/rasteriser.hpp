#pragma once

#include <string>

#include "engine/graphics/font.hpp"
#include "engine/graphics/image.hpp"

namespace parapet {

// A white letter. Its top left corner lies at (Left, Top) from the pen, with y down.
struct GlyphImage {
    Image Picture;
    int Left = 0;
    int Top = 0;
};

// Turns drawings and letters into pixels. Needs no display.
struct Rasteriser {
    static Image Svg(const std::string& svg, int width, int height);

    // `size` is the em and `outline` the width of the stroke around the letter, both in pixels.
    static GlyphImage Glyph(Font font, char32_t letter, int size, int outline);

    static void SavePng(const Image& image, const std::string& path);
};

}  // namespace parapet
