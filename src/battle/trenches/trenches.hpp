#pragma once

#include <array>
#include <vector>

#include "engine/scripts/script.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// Digs the trenches, its children from left to right, and keeps the register of who holds them.
class TrenchesControllerScript final : public Script {
public:
    static constexpr std::string_view kPrefab = "Prefabs/GamePrefabs/Trench/Trench";
    static constexpr int TrenchCapacity = 3;
    // How far a trench's pit reaches to the left and to the right of its centre.
    static constexpr std::array<float, 2> TrenchSizeFromCenter{-0.5f, 0.75f};

    static inline Ref<Node> TR;
    static inline float TrenchesGenerationPosZ = 0;
    static inline int CurrentNumberOfAllCrewsInTrenches = 0;

    // One entry for each trench. A side keeps a trench, even empty, until the other takes it.
    static inline std::vector<float> TrenchesPositionsX;
    static inline std::vector<int> TrenchesLayer;  // 0 until it is first taken.
    static inline std::vector<int> CrewsCount;
    static inline std::vector<bool> isLocked;
    static inline std::vector<std::array<int, TrenchCapacity>> CrewsIDs;  // 0 for a free slot.

    static int Count() { return static_cast<int>(TrenchesPositionsX.size()); }

    // The trench that a side comes to after it has passed so many.
    static int IndexOnWayOf(Side side, int passed) {
        return side == Side::Left ? passed : Count() - 1 - passed;
    }

    // A crew whose living men are all in the trench asks for a place; true if it may stay. A trench that its
    // side does not hold is captured.
    static bool TrenchWannaTake(Side side, int trenchNumber, int crewInstanceID, CrewKind crewType,
                                int unitsCount, int startUnitsCount);
    static void CrewLeftTrench(int trenchNumber, int crewID);

    // Orders the crew in a slot out of the trench.
    static void SendCrew(int trenchNumber, int crewIndex);

    // One of the crew's men has died in the trench.
    static void DecreaseCrewButtonUnitsCount(int trenchNumber, int crewInstanceID, int startUnitsCount);

    static bool IsInPit(float x);

    // The centre of a trench that is nearer to `posX` than `offset`, with that offset; else `posX` and 0.
    static std::pair<float, float> GetNewPosX(float posX, float offset);

    static void Build(Node& battleRoot) {
        battleRoot.Add("TrenchesController").Attach<TrenchesControllerScript>();
    }

private:
    void OnCreate() override;
    static void Capture(Side side, int trenchNumber);
};

}  // namespace parapet
