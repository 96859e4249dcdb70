#pragma once

#include "engine/geometry.hpp"

// The sizes and depths that decide how a battle plays and looks, in world units. A smaller z is nearer.
namespace parapet::world {

inline constexpr float kViewHalfHeight = 9;
inline constexpr float kCameraZ = -11;

// The ground is a band of parts between the control bar and the horizon.
inline constexpr float kGroundBottom = -5.7f;
inline constexpr float kGroundTop = 4.8f;
inline constexpr Vec2 kGroundPartSize{16, kGroundTop - kGroundBottom};

inline constexpr float kSkyZ = 9;
inline constexpr float kHillsZ = 8;
inline constexpr float kWoodZ = 7;
inline constexpr float kTreesZ = 6;
inline constexpr float kGroundZ = 5;
inline constexpr float kTrenchControlsZ = -9.9999f;
inline constexpr float kHudZ = -10;
inline constexpr float kResultsWindowZ = -10.1f;

// A man is 1.7 tall. His position is that of his middle, and his depth is the height of his feet.
inline constexpr float kManPivotHeight = 0.85f;
inline constexpr Vec2 kManFootprint{0.4f, 0.2f};

// The speed at which the infantry's clips play in their own time.
inline constexpr float kStandardPace = 1.4f;

// How far a man moves, forward and up, when he jumps into a trench and when he climbs out.
inline constexpr float kTrenchDepth = 1.03f;
inline constexpr Vec2 kTrenchJump{1.8f, -kTrenchDepth};
inline constexpr Vec2 kTrenchClimb{1.25f, kTrenchDepth};

inline constexpr Vec2 kGrenadeBlastSize{2.5f, 2};
inline constexpr Vec2 kMineSize{0.2f, 0.1f};
inline constexpr Vec2 kMineBlastSize{2, 1};
inline constexpr Vec2 kTankShellBurstSize{1.8f, 1.2f};
inline constexpr Vec2 kMortarBlastSize{3, 2};
inline constexpr Vec2 kArtilleryBlastSize{4.5f, 3};
inline constexpr Vec2 kAntiTankBlastSize{1.5f, 1};

// A cloud of gas about its shell, before it has grown. Grown, the two lanes cover y from -4.6 to 3.5.
inline constexpr Vec2 kGasCloudSize{2.2f, 1.27f};
inline constexpr Vec2 kGasCloudCentre{0, -0.48f};

// The control bar fills the view below the ground. The crew buttons stand at its left end.
inline constexpr float kControlBarY = (kGroundBottom - kViewHalfHeight) / 2;
inline constexpr Vec2 kControlButtonSize{2.55f, 2.65f};
inline constexpr float kControlButtonPitch = 2.75f;

}  // namespace parapet::world
