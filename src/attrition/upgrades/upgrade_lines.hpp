#pragma once

#include <optional>
#include <span>

#include "campaign/upgrades/improvement.hpp"
#include "engine/geometry.hpp"
#include "state/attrition_records.hpp"

namespace parapet {

// A chain of hexagons in the endless battle's menu. Its last one unlocks the line's kind.
//
// Riflemen and officers touch the start hexagon. So does the money line, which zigzags down from it and gives
// nothing itself: every other line branches off it, to the right and to the left in turn.
struct UpgradeLine {
    std::string_view Name;
    std::optional<Subject> About;
    int Length;
    Vec2 First;     // In pitches from the start hexagon.
    float Heading;  // Along x; 0 for the zigzag.
    std::span<short> (*States)(AtrictionDataForSave&);

    Vec2 PositionOf(int hexagon) const;
    void UnlockIn(AtrictionDataForSave& record) const;
};

std::span<const UpgradeLine> UpgradeLines();
const UpgradeLine& UpgradeLineOf(Subject subject);

// What a crew, a strike or a mine costs a side.
AtrictionBuyType& PriceOf(Subject subject, AtrictionDataForSave& record);

}  // namespace parapet
