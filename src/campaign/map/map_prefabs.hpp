/*
 * Names the prefabs the campaign map is put together from. RegionsControllerScript::BuildMap takes
 * one region set and one set of other countries for the front being played, and
 * RegionScript::SetMarkState makes mark labels from here. Tables with several paths are indexed by
 * an enum value, so the order of their entries carries meaning.
 */
#pragma once

#include <string_view>

#include "state/vocabulary.hpp"

namespace parapet {

// The templates of the map and of what stands on its regions.
struct MapPrefabs {
    // Looked up as Regions[front], with the western path first and the eastern second. The
    // children of the prefab, in their sibling order, have to match the region records one for
    // one.
    static constexpr ByFront<std::string_view> Regions{
        "Prefabs/CampainPrefabs/Campaigns/WestFront/WestFrontRegions",
        "Prefabs/CampainPrefabs/Campaigns/EastFront/EastFrontRegions"};
    static constexpr ByFront<std::string_view> OtherCountries{
        "Prefabs/CampainPrefabs/Campaigns/WestFront/WestFrontOtherCountries",
        "Prefabs/CampainPrefabs/Campaigns/EastFront/EastFrontOtherCountries"};

    static constexpr auto IntellegenceLabel = "Prefabs/CampainPrefabs/HexagonRegionsPrefabs/NotDivorcedLabel";
    static constexpr auto MarkLabel = "Prefabs/CampainPrefabs/HexagonRegionsPrefabs/Mark/MarkLabel";
    static constexpr auto CrewsCounters = "Prefabs/CampainPrefabs/HexagonRegionsPrefabs/CrewsCountersPrefab";
    static constexpr auto TrenchesCounter = "Prefabs/CampainPrefabs/HexagonRegionsPrefabs/TrenchesCounter";
    static constexpr auto MinesCounter = "Prefabs/CampainPrefabs/HexagonRegionsPrefabs/MinesCounter";
    // One path for each crew kind, in the order of CrewKind; a swapped pair would still compile
    // but show the wrong kind.
    static constexpr ByCrew<std::string_view> CraftCounters{
        "Prefabs/CampainPrefabs/CraftModePrefabs/Rifleman",   "Prefabs/CampainPrefabs/CraftModePrefabs/Assault",
        "Prefabs/CampainPrefabs/CraftModePrefabs/Machinegun", "Prefabs/CampainPrefabs/CraftModePrefabs/Sniper",
        "Prefabs/CampainPrefabs/CraftModePrefabs/Officer",    "Prefabs/CampainPrefabs/CraftModePrefabs/Tank"};
    static constexpr auto RedArrow = "Prefabs/CampainPrefabs/RedArrow";
    static constexpr auto BlueArrow = "Prefabs/CampainPrefabs/BlueArrow";

    static void Register();
};

}  // namespace parapet
