#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "state/vocabulary.hpp"

namespace parapet {

// What a computer-led side may still add to its forces, turn by turn. It uses the entries up as it goes.
struct CreatingValues {
    static constexpr std::size_t kTurns = 10;
    template <class T>
    using ByTurn = std::array<T, kTurns>;

    ByTurn<ByInfantry<int>> hcPotencialPlanOnCurrentTurn{};  // New production centres.
    ByTurn<int> tankPlan{};
    ByTurn<BySupport<int>> supportPlanOnCurrentTurn{};
    ByTurn<int> minesPlanInCurrentTurn{};

    // The untouched plans of a side; none without a side.
    static std::optional<CreatingValues> Defaults(RegionTag tag, Difficulty difficulty);

    bool operator==(const CreatingValues&) const = default;
};

// What the computer opponent and the planner of the player's side both remember.
struct PlannerDataForSave {
    std::optional<CreatingValues> creatingValues;  // Absent until `InitPlanningValues`.
    Difficulty DifficultyLevel = Difficulty::Easy;
    bool IsBotsTurn = false;
    RegionTag BotsTag = RegionTag::None;  // The side that it leads; none in a record that was never saved.
    int BotTurnsCount = 0;
    int IndexOfNorthBearingRegion = 0;
    int IndexOfNorthCenterBearingRegion = 0;
    int IndexOfCenterBearingRegion = 0;
    int IndexOfSouthCenterBearingRegion = 0;
    int IndexOfSouthBearingRegion = 0;

    // Builds the plans afresh during turn 0; from then on what has been used up stays used up.
    void InitPlanningValues();

    // The plans of the current turn. Every turn past the last row shares that row.
    ByInfantry<int> GetHcPotencialPlanOnCurrentTurn() const;
    BySupport<int> GetSupportPlanOnCurrentTurn() const;
    int GetTankPlanOnCurrentTurn() const;
    int GetMinesPlanOnCurrentTurn() const;
    void PlusHcPotencialPlanOnCurrentTurn(CrewKind kind, int plussedValue);
    void PlusSupportPlanOnCurrentTurn(SupportKind kind, int plussedValue);
    void PlusTankPlanOnCurrentTurn(int plussedValue);
    void PlusMinesPlanOnCurrentTurn(int plussedValue);

    bool operator==(const PlannerDataForSave&) const = default;
};

// The campaign's computer opponent. Its record also holds the campaign's difficulty, sides and date.
struct BotDataForSave : PlannerDataForSave {
    RegionTag PlayerTag = RegionTag::None;

    void Plus1Turn() { ++BotTurnsCount; }

    bool operator==(const BotDataForSave&) const = default;
};

// The planner that plays the player's side on request. It counts no turns, so it stays on the first row.
struct PlayerBotDataForSave : PlannerDataForSave {
    bool operator==(const PlayerBotDataForSave&) const = default;
};

}  // namespace parapet
