/*
 * Makes sprites from SVG text and keeps their data for the whole run under a name that says how
 * each was made. Load, Stack and Recoloured build that name and look it up first, so that asking
 * again gives the same data; what is new goes through Keep, most of it by way of FromSvg, which
 * reads size, pivot and border from the root tag. A Sprite is just a pointer to the kept data, so
 * comparing two compares their identity.
 */
#include "engine/graphics/sprite.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <map>

#include "engine/assets.hpp"

namespace parapet {

struct Sprite::Data {
    std::string Name;
    std::string Svg;
    std::vector<Layer> Layers;
    Rect Bounds;
    float Border = 0;
    int Index = 0;
};

namespace {

// Sprites may be loaded while other files' statics are initialised, and are never forgotten.
std::map<std::string, Sprite, std::less<>>& SpritesByName() {
    static std::map<std::string, Sprite, std::less<>> sprites;
    return sprites;
}

// Up to two numbers from an attribute of a tag.
Vec2 Attribute(std::string_view tag, std::string_view name, Vec2 fallback) {
    // The leading space stops "width" from matching within "stroke-width". The 3 added below skips
    // that space, the equals sign and the quote. A number that cannot be parsed leaves its part of
    // the fallback as it was, so "10" sets x alone.
    std::size_t found = tag.find(fmt::format(" {}=\"", name));
    if (found == tag.npos)
        return fallback;
    const char* end = tag.data() + tag.size();
    const char* next = std::from_chars(tag.data() + found + name.size() + 3, end, fallback.x).ptr;
    if (next != end && *next == ' ')
        std::from_chars(next + 1, end, fallback.y);
    return fallback;
}

// Line breaks become spaces because Attribute looks for a space before each name. Text without
// "<svg" gives an empty tag, which FromSvg then refuses for want of a size.
std::string RootTag(std::string_view svg) {
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    std::string tag(svg.substr(start, svg.find('>', start) - start));
    std::ranges::replace(tag, '\n', ' ');
    return tag;
}

}  // namespace

Sprite Sprite::Known(std::string_view name) {
    const auto found = SpritesByName().find(name);
    return found == SpritesByName().end() ? Sprite() : found->second;
}

Sprite Sprite::Keep(Data data) {
    // A deque leaves its elements where they are when it grows at the end, so the pointers held by
    // sprites stay valid. A vector would move them.
    static std::deque<Data> kept;
    data.Index = static_cast<int>(kept.size());
    const Data& stored = kept.emplace_back(std::move(data));
    return SpritesByName()[stored.Name] = Sprite(&stored);
}

Sprite Sprite::Load(std::string_view name) {
    if (const Sprite known = Known(name))
        return known;
    return FromSvg(name, Assets::Read(fmt::format("sprites/{}.svg", name)));
}

Sprite Sprite::FromSvg(std::string_view name, std::string svg) {
    if (const Sprite known = Known(name))
        return known;
    const std::string tag = RootTag(svg);
    const Vec2 size{Attribute(tag, "width", {}).x, Attribute(tag, "height", {}).x};
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(size.x > 0 && size.y > 0))
        throw MissingAsset(fmt::format("the size of sprite {}", name));
    const Vec2 pivot = Attribute(tag, "data-pivot", size / 2.f);
    // Pixels count down from the top and world units count up. A picture of 80 by 40 with its
    // pivot at 20, 10 has its lower corner at -0.5, -0.75 and its upper one at 1.5, 0.25.
    const Vec2 corner = Vec2{-pivot.x, pivot.y - size.y} / kPixelsPerUnit;
    return Keep({.Name = std::string(name),
                 .Svg = std::move(svg),
                 .Bounds = {corner, corner + size / kPixelsPerUnit},
                 .Border = Attribute(tag, "data-border", {}).x / kPixelsPerUnit});
}

// Needs at least one layer, and a picture in each, since the name is put together from theirs.
Sprite Sprite::Stack(std::span<const Layer> layers) {
    std::string name;
    for (const Layer& layer : layers)
        name += fmt::format("[{} {} {} {}]", layer.Picture.Name(), layer.Offset.x, layer.Offset.y, layer.Scale);
    if (const Sprite known = Known(name))
        return known;
    const Layer& base = layers.front();
    return Keep({.Name = std::move(name),
                 .Layers = {layers.begin(), layers.end()},
                 .Bounds = Affine::Of(base.Offset, 0, Vec2{base.Scale}).Bounds(base.Picture.Bounds())});
}

Sprite Sprite::Recoloured(std::span<const ColorSwap> swaps) const {
    std::string name = Name();
    for (const ColorSwap& swap : swaps)
        name += fmt::format(" {:06x}>{:06x}", swap.From, swap.To);
    if (const Sprite known = Known(name))
        return known;

    constexpr std::size_t kDigits = 6;
    std::string svg = Svg();
    // The limit leaves room for six digits after the "#", and also ends the loop when find returns
    // npos.
    for (std::size_t hash = svg.find('#'); hash < svg.size() - kDigits; hash = svg.find('#', hash + 1)) {
        const char* digits = svg.data() + hash + 1;
        std::uint32_t color = 0;
        // All six characters must be hex digits, so a short colour such as "#fff" followed by a
        // quote is passed over.
        if (std::from_chars(digits, digits + kDigits, color, 16).ptr != digits + kDigits)
            continue;
        // Six digits replace six, so positions stay valid, and the search goes on behind this "#".
        // Each colour is therefore swapped at most once, and two colours can trade places.
        if (const auto swap = std::ranges::find(swaps, color, &ColorSwap::From); swap != swaps.end())
            svg.replace(hash + 1, kDigits, fmt::format("{:06x}", swap->To));
    }
    return FromSvg(name, std::move(svg));
}

Rect Sprite::Bounds() const {
    return data_ ? data_->Bounds : Rect{};
}

// Unlike Bounds, this and the getters below need a sprite that has a picture.
float Sprite::Border() const {
    return data_->Border;
}

const std::string& Sprite::Name() const {
    return data_->Name;
}

const std::string& Sprite::Svg() const {
    return data_->Svg;
}

std::span<const Sprite::Layer> Sprite::Layers() const {
    return data_->Layers;
}

int Sprite::Index() const {
    return data_->Index;
}

}  // namespace parapet
