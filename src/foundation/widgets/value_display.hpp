#pragma once

#include <string>

#include "engine/color.hpp"

namespace parapet {

// A colour for how full a count is: red, through yellow, to dark green.
struct ChangeColorFromGreenToRedScript {
    static constexpr float redYellowSector = 0.5f;
    static constexpr float yellowGreenSector = 0.75f;

    static Color ChangeColor(float minAllowedValue, float maxAllowedValue, float value);
};

struct FloatTextCutterScript {
    // Drops the later decimals without rounding. With none kept, the dot stays.
    static std::string CutTextAfterDot(const std::string& text, int numberOfSymblosAfterDot);
};

}  // namespace parapet
