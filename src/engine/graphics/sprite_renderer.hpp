#pragma once

#include <optional>

#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite.hpp"

namespace parapet {

// Draws one sprite with its pivot on the node.
class SpriteRenderer final : public Renderer {
public:
    enum class FillFrom { Left, Right, Bottom, Top };

    explicit SpriteRenderer(Sprite sprite = {}, Color color = kWhite);
    explicit SpriteRenderer(std::string_view name, Color color = kWhite);

    SpriteRenderer& SetSprite(Sprite sprite);

    // Stretches the sprite about its pivot, keeping its border as it is.
    Vec2 Size() const { return size_.value_or(sprite_.Size()); }
    SpriteRenderer& SetSize(Vec2 size);

    // Shows only a part of the sprite, from 0 to 1: a gauge.
    float Fill() const { return fill_; }
    SpriteRenderer& SetFill(float amount);
    SpriteRenderer& SetFillFrom(FillFrom edge);

    Rect LocalBounds() const override;

private:
    void Draw(Canvas& canvas) override;

    Sprite sprite_;
    std::optional<Vec2> size_;
    float fill_ = 1;
    FillFrom fillFrom_ = FillFrom::Bottom;
};

}  // namespace parapet
