#pragma once

#include <vector>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/graphics/font.hpp"

namespace parapet {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    Font Face = Font::Label;
    float Size = 0.6f;  // The em, in world units.
    Color Ink;
    Align Horizontal = Align::Centre;
    VerticalAlign Vertical = VerticalAlign::Middle;
    Color Outline{0, 0, 0, 0};

    template <class T>
    constexpr TextStyle With(T TextStyle::*member, T value) const {
        TextStyle changed = *this;
        changed.*member = value;
        return changed;
    }

    constexpr TextStyle Sized(float size) const { return With(&TextStyle::Size, size); }
    constexpr TextStyle In(Color ink) const { return With(&TextStyle::Ink, ink); }
    constexpr TextStyle Left() const { return With(&TextStyle::Horizontal, Align::Left); }
    constexpr TextStyle Right() const { return With(&TextStyle::Horizontal, Align::Right); }
    constexpr TextStyle Top() const { return With(&TextStyle::Vertical, VerticalAlign::Top); }
    constexpr TextStyle Outlined(Color outline) const { return With(&TextStyle::Outline, outline); }
};

// A text broken into lines and placed about the origin.
struct TextLayout {
    struct Letter {
        char32_t Code;
        Vec2 Pen;  // On the baseline.
    };

    std::vector<Letter> Letters;
    float Size = 0;  // The em after shrinking.
    Rect Bounds;
    bool Overflows = false;

    // Wraps the text within a box centred on the origin and shrinks it, down to half its size, until it fits.
    // With a box of no size the text breaks only at "\n", and is aligned on the origin itself.
    static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 box);
};

}  // namespace parapet
