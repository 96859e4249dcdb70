#pragma once

#include <optional>

#include "engine/scripts/script.hpp"

namespace parapet {

// A tutorial's message, with an arrow and a frame on the thing that it speaks of. The panel is as large as its
// text, and steps aside rather than cover that thing.
class TutorialMessageScript final : public Script {
public:
    // An empty text shows no panel. The arrow goes until it is given a new target.
    void Show(std::string_view text, float localPosY, bool enableSprite);

    // A target that is out of view gets an arrow at the edge, which shows the way to it.
    void PointAt(Node& target);
    Node* Target() const { return target_.Get(); }

    // For as long as the window is open the arrow stays outside it, and so does a message that has the room.
    void KeepClearOf(Node& window) { window_ = window.Find("Panel"); }

    // Adds the "Message" and its "Pointer". A local y of 0 is `height` above the middle of the view.
    static void Build(Node& root, float height, float z);

private:
    void OnAfterFrame() override;

    // The rectangles are in the space of the panel's parent.
    Rect Local(const Rect& world) const;
    std::optional<Rect> OpenWindow() const;
    Rect PlacePointer(Node& pointer) const;
    std::optional<float> PlaceBeside(const Rect& obstacle) const;

    Ref<Node> target_;
    Ref<Node> window_;
    Vec2 size_;
    float wantedY_ = 0;
    bool isNew_ = false;
};

}  // namespace parapet
