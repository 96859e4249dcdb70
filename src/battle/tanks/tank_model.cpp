/*
 * Supplies the fixed measurements in which the countries' tanks differ. The tank builder takes the
 * collider, exhaust, smoke and trail places from them, while the damage code places marks and
 * sparks by the roof sections and plates. Left-facing tanks need no entries of their own, because
 * the builder mirrors the whole body.
 */
#include "battle/tanks/tank_model.hpp"

namespace parapet {

const TankModel& TankModel::Of(Country country) {
    // Built on the first call and kept until the program ends, so references to an entry stay
    // valid. Entries must follow the order of Country, by which they are looked up. Roof sections
    // run from rear to front, as the hit code takes the last one for the front.
    static const ByCountry<TankModel> models{{
        {
            .Name = "BritianTank",
            .Collider = {{-2.9f, -0.4f}, {2.9f, 2.4f}},
            .Exhaust = {-1.9f, 1.85f},
            .WreckSmoke = {{-0.9f, 2.2f}, {1.2f, 2.5f}},
            .SupportAreas = {{{-2.4f, 0.6f}, {-1.2f, 0.9f}, 0.3f}, {{-1.2f, 0.9f}, {2.4f, 1.25f}, 0.4f}},
            .SidePlate = {{{-1.4f, 0.4f}, {1.5f, 1.5f}}},
            .FrontPlate = {{{1.9f, 1.1f}, {2.6f, 1.6f}}, -55},
            .ProjectileAreas = {{{{-0.8f, 0.9f}, {1.2f, 1.6f}}}, {{{1.2f, 1.1f}, {2.5f, 1.7f}}}},
            .TrailOrigin = {-1.2f, 0.04f},
            .TrailOffsets = {{0, 0}, {0, 0.9f}},
        },
        {
            .Name = "GermanTank",
            .Collider = {{-2.9f, -0.4f}, {2.9f, 2.4f}},
            .Exhaust = {-1, 1.95f},
            .WreckSmoke = {{-1.3f, 2.2f}, {0.9f, 2.3f}},
            .SupportAreas = {{{-2.6f, 1.2f}, {2.6f, 1.2f}, 0.65f}},
            .SidePlate = {{{-1.9f, 0.6f}, {1.9f, 1.7f}}},
            .FrontPlate = {{{2.2f, 0.9f}, {2.75f, 1.7f}}, -70},
            .ProjectileAreas = {{{{-0.8f, 1}, {1.2f, 1.7f}}}, {{{1.2f, 1}, {2.6f, 1.7f}}}},
            .TrailOrigin = {-1.5f, 0.04f},
            .TrailOffsets = {{0, 0}, {0, 0.9f}},
        },
        {
            .Name = "RussianTank",
            .Collider = {{-4.3f, -0.4f}, {4.3f, 3.4f}},
            .Exhaust = {-1.6f, 3.3f},
            .WreckSmoke = {{-2, 2.3f}, {-0.1f, 3.5f}},
            .SupportAreas = {{{-3.5f, 0.95f}, {-1.1f, 1.85f}, 0.3f},
                             {{-0.8f, 1.9f}, {0.4f, 1.9f}, 1.3f},
                             {{0.7f, 1.95f}, {2.4f, 2.15f}, 0.3f}},
            .SidePlate = {{{-0.9f, 1.3f}, {0.4f, 3.3f}}},
            .FrontPlate = {{{1.6f, 2}, {2.6f, 2.4f}}, -60},
            .ProjectileAreas = {{{{-0.8f, 1.9f}, {0.5f, 3.2f}}}, {{{0.7f, 1.9f}, {2.5f, 2.5f}}}},
            .TrailOrigin = {-3.9f, 0.35f},
            .TrailOffsets = {{0, 0}, {6.4f, -0.25f}, {6.4f, 0.25f}},
        },
    }};
    return models[country];
}

}  // namespace parapet
