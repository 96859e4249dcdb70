#pragma once

#include "campaign/hud/campaign_camera.hpp"
#include "engine/graphics/label.hpp"

namespace parapet {

// An aid to development, which no shipped scene carries: its node's label tells whether the map has been
// dragged during the current or the last touch.
class TemporaryOutputScript final : public Script {
private:
    void OnAfterFrame() override {
        Self().Get<Label>().SetText(
            CampainCameraScript::IsCameraWasMovedDuringCurrentOrLastMouseTouch() ? "true" : "false");
    }
};

}  // namespace parapet
