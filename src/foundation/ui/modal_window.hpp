#pragma once

#include <optional>
#include <vector>

#include "engine/scripts/script.hpp"

namespace parapet {

// On the backdrop of a window from the kit. While the backdrop is shown, the window lies in front of everything
// else of the scene in the backdrop's reach, so that nothing outside it is drawn over the backdrop or hit
// before it; a window opened later comes in front of this one in turn. What its caller has put further forward,
// such as a tutorial's lifted window, stays where it is.
class ModalBackdropScript final : public Script {
public:
    // A depth just behind every window that is shown, for what must give way to them all; none while none is.
    static std::optional<float> BehindShownWindows();

private:
    void OnEnable() override;
    void OnDisable() override;
    void BringWindowForward();

    static inline std::vector<Ref<Node>> shown_;
};

}  // namespace parapet
