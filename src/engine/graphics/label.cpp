/*
 * Holds a text and its layout, which is dropped when the text or the box changes and rebuilt on
 * the next request. Bounds and drawing share that one layout.
 */
#include "engine/graphics/label.hpp"

#include "engine/graphics/canvas.hpp"

namespace parapet {

Label::Label(const TextStyle& style, Vec2 box, std::string_view text) : style_(style), box_(box), text_(text) {
    SetColor(style.Ink);
}

Label& Label::SetText(std::string_view text) {
    // Setting the same text again, say in every frame, keeps the layout.
    if (text != text_) {
        text_ = text;
        Invalidate();
    }
    return *this;
}

Label& Label::SetBox(Vec2 box) {
    box_ = box;
    Invalidate();
    return *this;
}

// The layout goes first, since bounds without a box are computed from it.
void Label::Invalidate() {
    layout_.reset();
    BoundsChanged();
}

const TextLayout& Label::Layout() const {
    if (!layout_)
        layout_ = TextLayout::Of(text_, style_, box_);
    return *layout_;
}

// A box spares the labels out of view their layout.
Rect Label::LocalBounds() const {
    return box_.x > 0 ? Rect::Around({}, box_) : Layout().Bounds;
}

void Label::Draw(Canvas& canvas) {
    canvas.DrawText(Layout(), style_.Face, style_.Outline);
}

}  // namespace parapet
