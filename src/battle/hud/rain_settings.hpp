#pragma once

#include "foundation/widgets/button.hpp"

namespace parapet {

// The check box that switches the rain on and off.
class EnableRainButtonScript final : public UIButtonsScript {
private:
    void OnEnable() override;
    void MouseDown() override {}
    void MouseUp() override;
    Node& CheckMark() const { return Self().Find("CheckMark"); }
};

// The row of the rain's volume. Its "Gauge" shows the volume that the two buttons beside it change.
class ChangeRainVolumeScript final : public Script {
public:
    // One step louder for 1, and quieter for -1.
    void ChangeRainVolume(float sign);

private:
    void OnEnable() override { ShowVolume(); }
    void ShowVolume();
};

}  // namespace parapet
