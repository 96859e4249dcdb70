#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// Slides a panel in from a side of the view and out again, in real time. While it moves it broadcasts, under
// its node's name, how far open it is from 0 to 1.
class MovingPanelScript final : public Script {
public:
    // The direction in which the panel opens.
    enum OpeningDirMove { FromRight = -1, FromLeft = 1 };

    MovingPanelScript(OpeningDirMove direction, float width) : direction_(direction), width_(width) {}

    void OpenPanel() { SlideTo(1); }
    void ClosePanel() { SlideTo(0); }

private:
    void OnCreate() override { Place(0); }

    void SlideTo(float target);
    Routine Slide(float target);
    void Place(float openness);

    OpeningDirMove direction_;
    float width_;
    float openness_ = 0;
};

// Dresses `node` as a paper panel of which `size` shows when it is open, centred on the node. The node carries
// the panel's MovingPanelScript, its ThisMovingPanelScript.
void SidePanelBody(Node& node, MovingPanelScript::OpeningDirMove direction, float y, Vec2 size);

}  // namespace parapet
