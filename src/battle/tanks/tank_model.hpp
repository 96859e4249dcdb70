#pragma once

#include <string_view>
#include <vector>

#include "battle/tanks/hull_outline.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// What sets one country's tank apart, other than its pictures. All kinds fight by the same rules.
// Places are about the middle of the tank's base, facing right.
struct TankModel {
    std::string_view Name;
    Rect Collider;
    Vec2 Exhaust;
    std::vector<Vec2> WreckSmoke;

    // Where heavy hits leave their marks, where bullets glance off, and where other tanks aim.
    std::vector<RoofSection> SupportAreas;
    HullPlate SidePlate;
    HullPlate FrontPlate;
    std::vector<HullPlate> ProjectileAreas;

    // One track mark is left at each offset from the origin.
    Vec2 TrailOrigin;
    std::vector<Vec2> TrailOffsets;

    static const TankModel& Of(Country country);
};

}  // namespace parapet
