/*
 * Rasterises sprites and glyphs when they are first asked for and remembers where in a texture
 * each one landed. Both lookups store through the same path, which gives a large image its own
 * texture and packs the others on shelves, strips of a shared page that fill from left to right.
 * `Prepare` has to come before the first lookup, since the density starts at zero and scales every
 * sprite raster. The caches, the shelves and the pixel count describe the same textures, so they
 * are emptied together.
 */
#include "engine/graphics/atlas.hpp"

#include <algorithm>

#include "engine/platform/rasteriser.hpp"
#include "engine/scene/scenes.hpp"

namespace parapet {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestPacked = 512;
constexpr float kLargestSide = 4096;

// What a new scene may inherit from the old ones, in pixels at density 1.
constexpr float kBudget = 12e6;

// A layered sprite is rasterised recursively, each layer at the zoom times its own scale, and
// blended in order, so that later layers cover earlier ones.
Image Rasterise(Sprite sprite, float zoom) {
    const Rect bounds = sprite.Bounds();
    const float pixelsPerUnit = Sprite::kPixelsPerUnit * zoom;
    const int width = std::max(1, RoundToInt(bounds.Size().x * pixelsPerUnit));
    const int height = std::max(1, RoundToInt(bounds.Size().y * pixelsPerUnit));
    if (sprite.Layers().empty())
        return Rasteriser::Svg(sprite.Svg(), width, height);

    Image stack(width, height);
    for (const Sprite::Layer& layer : sprite.Layers()) {
        const Rect part = Affine::Of(layer.Offset, 0, Vec2{layer.Scale}).Bounds(layer.Picture.Bounds());
        // Units run upwards but rows run down, so the row counts from the top edge of the bounds.
        stack.Blend(Rasterise(layer.Picture, zoom * layer.Scale),
                    RoundToInt((part.Min.x - bounds.Min.x) * pixelsPerUnit),
                    RoundToInt((bounds.Max.y - part.Max.y) * pixelsPerUnit));
    }
    return stack;
}

}  // namespace

void Atlas::Prepare(float density) {
    // Size alone empties the atlas only when the visit has changed. The budget grows with the
    // square of the density, as areas do: at density 2 it is 48 million pixels.
    const bool crowded = visit_ != Scenes::Visit() && texturePixels_ > kBudget * density * density;
    visit_ = Scenes::Visit();
    if (density == density_ && !crowded)
        return;
    density_ = density;
    sprites_.clear();
    glyphs_.clear();
    shelves_.clear();
    texturePixels_ = 0;
    display_.FreeTextures();
}

const Atlas::Region& Atlas::Of(Sprite sprite, float zoom) {
    // A raster may be stretched by a fifth before the next one, twice as fine, takes over.
    constexpr float kStretch = 1.2f;
    // At density 1 the search starts at 1/8 and doubles. A zoom of 1 passes 1/2, as 0.5 * 1.2 < 1,
    // and stops at 1, which is level 0.
    int level = kLowestLevel;
    float rasterZoom = density_ / (1 << -kLowestLevel);
    const Vec2 size = sprite.Size() * Sprite::kPixelsPerUnit;
    const float finest = kLargestSide / std::max(size.x, size.y);
    for (; level < kHighestLevel && rasterZoom * kStretch < zoom && rasterZoom < finest; ++level)
        rasterZoom *= 2;

    if (sprite.Index() >= std::ssize(sprites_))
        sprites_.resize(sprite.Index() + 1);
    std::optional<Region>& region = sprites_[sprite.Index()][level - kLowestLevel];
    if (!region)
        region = Store(Rasterise(sprite, std::min(rasterZoom, finest)));
    // The reference points into `sprites_`, so a later call that grows the vector invalidates it.
    return *region;
}

const Atlas::Glyph& Atlas::Of(Font font, char32_t letter, int size, int outline) {
    // Packs the key without overlap as long as the size stays below 1024 and the outline below
    // 256; the letter takes the low 32 bits.
    const std::uint64_t style = (static_cast<int>(font) * 256 + outline) * 1024 + size;
    const auto [found, isNew] = glyphs_.try_emplace(style << 32 | letter);
    if (isNew) {
        const GlyphImage glyph = Rasteriser::Glyph(font, letter, size, outline);
        const Vec2 corner(glyph.Left, glyph.Top);
        found->second = {Store(glyph.Picture),
                         {corner, corner + Vec2(glyph.Picture.Width, glyph.Picture.Height)}};
    }
    return found->second;
}

Atlas::Region Atlas::Store(const Image& image) {
    if (image.Width > kLargestPacked || image.Height > kLargestPacked) {
        const TextureId texture = NewTexture(image.Width, image.Height);
        display_.Upload(texture, image, 0, 0);
        // Only these regions can be marked opaque; packed ones keep the default and are drawn
        // blended.
        return {texture, {{0, 0}, {1, 1}}, image.Opaque()};
    }
    // A rim of repeated pixels keeps the neighbours from bleeding in, and tiles from showing seams.
    const Image rimmed = image.Part(-1, -1, image.Width + 2, image.Height + 2);
    Shelf& shelf = ShelfFor(rimmed.Width, rimmed.Height);
    display_.Upload(shelf.Texture, rimmed, shelf.Used, shelf.Top);
    // Steps over the rim, so that the area covers the image alone.
    const Vec2 corner(shelf.Used + 1, shelf.Top + 1);
    shelf.Used += rimmed.Width;
    const float page = kPageSize;
    return {shelf.Texture, {corner / page, (corner + Vec2(image.Width, image.Height)) / page}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        // A shelf may be somewhat too tall, but not so much that it wastes the page: an image 20
        // high takes shelves from 20 to 38.
        if (height <= shelf.Height && shelf.Height <= height * 3 / 2 + 8 && shelf.Used + width <= kPageSize)
            return shelf;
    }
    height = (height + 7) / 8 * 8;
    // Without shelves the top counts as a full page, which forces a new texture below and keeps
    // `back()` from being called on an empty vector.
    const int top = shelves_.empty() ? kPageSize : shelves_.back().Top + shelves_.back().Height;
    if (top + height <= kPageSize)
        shelves_.push_back({shelves_.back().Texture, top, height});
    else
        shelves_.push_back({NewTexture(kPageSize, kPageSize), 0, height});
    return shelves_.back();
}

TextureId Atlas::NewTexture(int width, int height) {
    texturePixels_ += width * height;
    return display_.NewTexture(width, height);
}

}  // namespace parapet
