#pragma once

namespace parapet {

// The collider layers that take presses.
struct Layers {
    // In normal play.
    static constexpr int InputColliders = 8;
    static constexpr int RegionColliders = 11;

    // While a window, a pause menu or an upgrade menu has the input.
    static constexpr int FreezeTimeInputColliders = 12;
    static constexpr int UMHexagonsColliders = 14;
};

}  // namespace parapet
