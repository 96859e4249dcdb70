#pragma once

#include <optional>

#include "engine/graphics/renderer.hpp"
#include "engine/graphics/text_layout.hpp"

namespace parapet {

// Draws a text, which wraps and shrinks to fit its box. Its colour begins as the style's ink.
class Label final : public Renderer {
public:
    // The box is centred on the node. Without one the text is aligned on the node and never wraps.
    explicit Label(const TextStyle& style, Vec2 box = {}, std::string_view text = {});

    const std::string& GetText() const { return text_; }
    Label& SetText(std::string_view text);

    const TextStyle& Style() const { return style_; }
    Vec2 Box() const { return box_; }
    Label& SetBox(Vec2 box);

    // Worked out when it is first needed.
    const TextLayout& Layout() const;

    Rect LocalBounds() const override;

private:
    void Draw(Canvas& canvas) override;
    void Invalidate();

    TextStyle style_;
    Vec2 box_;
    std::string text_;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace parapet
