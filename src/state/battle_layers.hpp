#pragma once

namespace parapet {

// The collider layers of the battlefield. Those that take the pointer are in `Layers`.
struct BattleLayers {
    static constexpr int LeftSide = 9;
    static constexpr int RightSide = 10;
    static constexpr int TankCollider = 13;
    static constexpr int Mines = 15;
    static constexpr int Blasts = 16;  // Grenades, shell bursts and mine blasts: they touch men and tanks.
    static constexpr int Gas = 17;     // Touches men only.
};

}  // namespace parapet
