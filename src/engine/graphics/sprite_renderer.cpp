/*
 * Draws a sprite at its natural size, or stretched and partly filled when a size or a fill has
 * been set. The setters store their value and return the renderer for chaining; those that change
 * the outline also report it, so that culling sees the new bounds.
 */
#include "engine/graphics/sprite_renderer.hpp"

#include "engine/graphics/canvas.hpp"

namespace parapet {
namespace {

// The named edge stays and the opposite one moves in. For Bottom with amount 0.25, an area from y
// -1 to 1 loses 1.5 and ends at -0.5.
Rect Filled(Rect area, SpriteRenderer::FillFrom edge, float amount) {
    const Vec2 cut = area.Size() * (1 - amount);
    switch (edge) {
    case SpriteRenderer::FillFrom::Left:
        area.Max.x -= cut.x;
        break;
    case SpriteRenderer::FillFrom::Right:
        area.Min.x += cut.x;
        break;
    case SpriteRenderer::FillFrom::Bottom:
        area.Max.y -= cut.y;
        break;
    case SpriteRenderer::FillFrom::Top:
        area.Min.y += cut.y;
        break;
    }
    return area;
}

}  // namespace

SpriteRenderer::SpriteRenderer(Sprite sprite, Color color) : sprite_(sprite) {
    SetColor(color);
}

SpriteRenderer::SpriteRenderer(std::string_view name, Color color)
    : SpriteRenderer(Sprite::Load(name), color) {}

SpriteRenderer& SpriteRenderer::SetSprite(Sprite sprite) {
    sprite_ = sprite;
    BoundsChanged();
    return *this;
}

SpriteRenderer& SpriteRenderer::SetSize(Vec2 size) {
    size_ = size;
    BoundsChanged();
    return *this;
}

// NaN fails the comparison and becomes 0. The bounds need no refresh, because LocalBounds leaves
// the fill out.
SpriteRenderer& SpriteRenderer::SetFill(float amount) {
    fill_ = amount > 0 ? std::min(amount, 1.f) : 0;
    return *this;
}

SpriteRenderer& SpriteRenderer::SetFillFrom(FillFrom edge) {
    fillFrom_ = edge;
    return *this;
}

Rect SpriteRenderer::LocalBounds() const {
    if (!size_ || !sprite_)
        return sprite_.Bounds();
    const Rect natural = sprite_.Bounds();
    // Scaling both corners about the origin keeps the pivot in place: x from -0.5 to 1.5, set to a
    // width of 4, becomes -1 to 3.
    const Vec2 stretch = *size_ / natural.Size();
    return {natural.Min * stretch, natural.Max * stretch};
}

void SpriteRenderer::Draw(Canvas& canvas) {
    // An exact comparison works here, as SetFill turns anything above 1 into exactly 1.
    if (!size_ && fill_ == 1) {
        canvas.Draw(sprite_);
        return;
    }
    const Rect area = LocalBounds();
    canvas.DrawStretched(sprite_, area, Filled(area, fillFrom_, fill_));
}

}  // namespace parapet
