#include "foundation/widgets/value_display.hpp"

namespace parapet {

Color ChangeColorFromGreenToRedScript::ChangeColor(float minAllowedValue, float maxAllowedValue, float value) {
    const float share = value / (maxAllowedValue - minAllowedValue);
    if (share <= redYellowSector)
        return {1, share / redYellowSector, 0};
    if (share <= yellowGreenSector)
        return {1 - share, 1, 0};
    return {0, yellowGreenSector - share / 5, 0};
}

std::string FloatTextCutterScript::CutTextAfterDot(const std::string& text, int numberOfSymblosAfterDot) {
    const std::size_t dot = text.find('.');
    return dot == text.npos ? text : text.substr(0, dot + 1 + numberOfSymblosAfterDot);
}

}  // namespace parapet
