/*
 * Picks the points where hits show on a hull: anywhere within a plate, or on the roof at a given
 * x.
 */
#include "battle/tanks/hull_outline.hpp"

#include "engine/random.hpp"

namespace parapet {

Vec2 HullPlate::RandomPoint() const {
    return {Random::Range(Area.Min.x, Area.Max.x), Random::Range(Area.Min.y, Area.Max.y)};
}

Vec2 PointOnRoof(std::span<const RoofSection> roof, float x) {
    const RoofSection* struck = &roof.front();
    for (const RoofSection& section : roof) {
        if (section.Rear.x <= x)
            struck = &section;
    }
    // The clamp holds x to the section's ends. From Rear.x 1 to Front.x 3, an x of 2.5 gives 0.75,
    // and 4 gives 1.
    const float along = Clamp((x - struck->Rear.x) / (struck->Front.x - struck->Rear.x), 0.f, 1.f);
    return Lerp(struck->Rear, struck->Front, along) + Vec2{0, Random::Range(0.f, struck->Thickness)};
}

}  // namespace parapet
