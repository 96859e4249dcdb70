#pragma once

#include "engine/scripts/script.hpp"
#include "state/attrition_records.hpp"

namespace parapet {

// Turns the battle into the endless one: both sides earn money, and only the opponent's breakthrough ends it.
class AtrictionModeControllerScript final : public Script {
public:
    static constexpr const char* kTemplate = "Prefabs/GamePrefabs/ATRICTION_MODE/AtrictionController";

    static inline Ref<AtrictionModeControllerScript> This;

    struct MinesData {
        static inline BySide<int> ProducedMinesBySide;

        static void PlusProducedMinesCount(Side side, int value) { ProducedMinesBySide[side] += value; }
    };

    static void InstantiateMe();
    static void GameEnded();
    static bool IsAtrictionModeVsBot();

    // Every crew leaves the field, and the player's pay him as they go.
    static void DestroyAllCrews_RewardPlayer();

    static AtrictionDataForSave& PlayerRecord();
    static AtrictionDataForSave& EnemyRecord();

    void OnFocusChanged(bool focused) override;

private:
    void OnStart() override;
    Routine PlusMoneyPerSecondCoroutine();

    RoutineId PlusMoneyCoroutine{};
};

}  // namespace parapet
