#pragma once

// The templates that the field is put together from. A stem is followed by the number of a variant.
namespace parapet::field_paths {

inline constexpr char kGroundPart[] = "Prefabs/GamePrefabs/Battlefield/FieldPartPrefab";
inline constexpr char kBumps[] = "Prefabs/GamePrefabs/Battlefield/FieldBumpsTopPrefab";
inline constexpr char kSkyPart[] = "Prefabs/GamePrefabs/Battlefield/SkyPartPrefab";
inline constexpr char kWood[] = "Prefabs/GamePrefabs/Battlefield/Background/BackgroundWoodPrefab";
inline constexpr char kHillStem[] = "Prefabs/GamePrefabs/Battlefield/Background/Hills/BackgroundHillPrefab";
inline constexpr char kTreeStem[] = "Prefabs/GamePrefabs/Battlefield/Background/Trees/Tree";
inline constexpr char kOldCrater[] = "Prefabs/GamePrefabs/Battlefield/Funnel3d";
inline constexpr char kBarbWire[] = "Prefabs/GamePrefabs/Battlefield/Background/BackgroundBarbWire0";
inline constexpr char kGoalGround[] = "Prefabs/GamePrefabs/Battlefield/VictoryPointsBlackGround";

inline constexpr int kHillVariants = 2;
inline constexpr int kTreeVariants = 5;

// The children that mark a piece's two ends.
inline constexpr char kLeftMarker[] = "LeftMarker";
inline constexpr char kRightMarker[] = "RightMarker";

}  // namespace parapet::field_paths
