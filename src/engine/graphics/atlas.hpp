#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/graphics/font.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/platform/display.hpp"

namespace parapet {

// The rasterised sprites and glyphs, packed into a few textures so that a frame takes few draw calls.
class Atlas {
public:
    struct Region {
        TextureId Texture;
        Rect Area;  // In texture coordinates, y down.
        bool Opaque = false;
    };

    struct Glyph {
        Region Picture;
        Rect Box;  // In pixels about the pen, y down.
    };

    explicit Atlas(Display& display) : display_(display) {}

    // Sprites are rasterised at `density` screen pixels per SVG pixel, and at doubles and halves of it.
    // Another density empties the atlas, and so does having grown too large. Only between frames.
    void Prepare(float density);

    // The raster that suits a sprite seen at `zoom` screen pixels per SVG pixel.
    const Region& Of(Sprite sprite, float zoom);

    const Glyph& Of(Font font, char32_t letter, int size, int outline);

private:
    static constexpr int kLowestLevel = -3;
    static constexpr int kHighestLevel = 2;
    using Levels = std::array<std::optional<Region>, kHighestLevel - kLowestLevel + 1>;

    struct Shelf {
        TextureId Texture;
        int Top;
        int Height;
        int Used = 0;
    };

    Region Store(const Image& image);
    Shelf& ShelfFor(int width, int height);
    TextureId NewTexture(int width, int height);

    Display& display_;
    float density_ = 0;
    std::vector<Levels> sprites_;  // By the sprite's index.
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Shelf> shelves_;
    std::int64_t texturePixels_ = 0;
    int visit_ = 0;
};

}  // namespace parapet
