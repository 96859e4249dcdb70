#pragma once

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/scene/call_list.hpp"
#include "engine/scene/component.hpp"

namespace parapet {

class Canvas;

// The base of everything that is drawn. Draw is called only while the bounds are in the camera's view, and
// never in a run without pictures, so it must not change how the game plays.
class Renderer : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.A = alpha; }

    // About the node, before its transform.
    virtual Rect LocalBounds() const = 0;

    // In the world; current right after any move.
    Rect Bounds() const;

protected:
    // The canvas comes set to the node's transform and to this colour under the tints above it.
    virtual void Draw(Canvas& canvas) = 0;

    // To be called when LocalBounds would give another answer.
    void BoundsChanged();

    void Wake() override;
    void Sleep() override;

private:
    friend struct Drawing;

    bool HearsMoves() const final { return true; }
    void NodeMoved() final { BoundsChanged(); }

    int place_ = kNotListed;
    int stalePlace_ = kNotListed;
    int order_ = NewInstanceId();
    bool visible_ = false;
    Color color_;
};

}  // namespace parapet
