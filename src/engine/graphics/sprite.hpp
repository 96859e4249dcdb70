#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"

namespace parapet {

// A drawing in SVG, rasterised for whatever size it is seen at. A cheap value; the default is no picture.
//
// The SVG's root gives its `width` and `height`, at 40 pixels to the world unit. It may add `data-pivot="x y"`,
// in pixels from the top left (the centre if left out), and `data-border="n"`: so many pixels at each edge keep
// their size when the sprite is stretched.
class Sprite {
public:
    static constexpr float kPixelsPerUnit = 40;

    struct ColorSwap {
        std::uint32_t From;
        std::uint32_t To;
    };

    // One picture within a stack; its pivot lies at `Offset` from the stack's.
    struct Layer;

    Sprite() = default;

    // "ui/panel" is assets/sprites/ui/panel.svg.
    static Sprite Load(std::string_view name);

    // From text made at run time. A name that is already known gives the sprite that was made under it.
    static Sprite FromSvg(std::string_view name, std::string svg);

    // The layers drawn over one another as one sprite, which has the size and pivot of the first.
    static Sprite Stack(std::span<const Layer> layers);

    // The same drawing with each "#rrggbb" replaced.
    Sprite Recoloured(std::span<const ColorSwap> swaps) const;

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    // In world units about the pivot.
    Rect Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }
    float Border() const;

    const std::string& Name() const;
    const std::string& Svg() const;
    std::span<const Layer> Layers() const;

    // Counts the sprites from 0 in the order in which they were made.
    int Index() const;

private:
    struct Data;

    explicit Sprite(const Data* data) : data_(data) {}
    static Sprite Known(std::string_view name);
    static Sprite Keep(Data data);

    const Data* data_ = nullptr;
};

struct Sprite::Layer {
    Sprite Picture;
    Vec2 Offset;
    float Scale = 1;
};

}  // namespace parapet
