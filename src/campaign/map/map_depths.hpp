#pragma once

namespace parapet {

// World z of what lies on the map; smaller is nearer. What belongs to a region stays within a thousandth of it,
// so that a region can be lifted in front of other things as a whole.
struct MapDepth {
    static constexpr float Page = 1;
    static constexpr float Region = 0;
    static constexpr float River = -0.0001f;
    static constexpr float Town = -0.0002f;
    static constexpr float Mark = -0.0003f;
    // Under the counters and tags of every region, so that an order's arrow never hides a count.
    static constexpr float Arrows = -0.00035f;
    static constexpr float Counters = -0.0004f;
};

}  // namespace parapet
