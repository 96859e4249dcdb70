/*
 * Holds the tables of what a computer-led side may still add in each turn, and lets its planner
 * draw on them. `Defaults` picks tables by side and difficulty and returns them as a copy, which
 * `InitPlanningValues` stores in the record. The getters and the `Plus` methods then read and
 * change one row of that copy. `RowOf` finds the row from `BotTurnsCount`, so a new row comes into
 * use only when that count advances.
 */
#include "state/opponent_records.hpp"

#include <algorithm>

namespace parapet {
namespace {

template <class T>
using ByTurn = CreatingValues::ByTurn<T>;

// clang-format off
constexpr ByTurn<ByInfantry<int>> kEasyCentres{{
    {0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 0, 0, 1, 0}, {0, 1, 0, 1, 0}, {0, 1, 0, 1, 0},
    {0, 1, 0, 1, 0}, {0, 1, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 0, 0, 1, 0}, {1, 1, 0, 0, 0}}};
constexpr ByTurn<ByInfantry<int>> kHarderCentres{{
    {0, 0, 0, 0, 0}, {1, 0, 0, 2, 0}, {1, 0, 0, 2, 0}, {0, 2, 0, 1, 0}, {1, 1, 0, 1, 0},
    {1, 1, 0, 1, 0}, {0, 1, 0, 1, 0}, {1, 1, 0, 1, 0}, {1, 1, 0, 1, 0}, {1, 1, 0, 1, 0}}};

constexpr ByTurn<BySupport<int>> kEasySupports{{
    {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}, {2, 0, 0, 0}, {2, 2, 0, 0},
    {2, 2, 0, 0}, {2, 2, 0, 0}, {2, 2, 0, 0}, {2, 2, 0, 0}, {2, 2, 0, 1}}};
constexpr ByTurn<BySupport<int>> kMediumSupports{{
    {0, 0, 0, 0}, {0, 0, 0, 0}, {5, 0, 0, 0}, {5, 0, 0, 0}, {3, 3, 0, 0},
    {3, 3, 0, 0}, {3, 3, 0, 0}, {3, 3, 0, 0}, {3, 3, 0, 0}, {3, 3, 0, 1}}};
constexpr ByTurn<BySupport<int>> kHardSupports{{
    {0, 0, 0, 0}, {5, 0, 0, 0}, {10, 0, 0, 0}, {10, 0, 0, 0}, {5, 5, 0, 0},
    {5, 5, 0, 0}, {5, 5, 0, 0}, {5, 5, 0, 0}, {5, 5, 0, 0}, {5, 5, 0, 2}}};

// The outer index is the side. Here the first side gets a tank from turn 8 and the second from
// turn 9; on medium it is turn 6 against turn 5.
constexpr BySide<ByTurn<int>> kEasyTanks{{
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}};
constexpr BySide<ByTurn<int>> kMediumTanks{{
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}}};
constexpr ByTurn<int> kHardTanks{0, 0, 0, 0, 1, 1, 1, 2, 2, 2};

constexpr BySide<ByTurn<int>> kEasyMines{{
    {0, 0, 0, 0, 0, 0, 15, 15, 15, 15},
    {0, 0, 0, 0, 0, 15, 15, 15, 15, 15}}};
constexpr ByTurn<int> kMediumMines{0, 0, 0, 20, 20, 20, 20, 20, 20, 20};
constexpr ByTurn<int> kHardMines{0, 20, 30, 30, 30, 30, 30, 30, 30, 30};
// clang-format on

std::size_t RowOf(int turn) {
    // Turn 3 gives row 3 and turn 25 gives row 9. A negative turn becomes a huge number in the
    // cast, so it lands on the last row too and never indexes outside the table.
    return std::min(static_cast<std::size_t>(turn), CreatingValues::kTurns - 1);
}

}  // namespace

std::optional<CreatingValues> CreatingValues::Defaults(RegionTag tag, Difficulty difficulty) {
    // `None` belongs to no side, so it has to leave before the tag is turned into an index for the
    // tables.
    if (tag == RegionTag::None)
        return std::nullopt;
    const Side side = SideOf(tag);
    switch (difficulty) {
    case Difficulty::Easy:
        return CreatingValues{kEasyCentres, kEasyTanks[side], kEasySupports, kEasyMines[side]};
    case Difficulty::Medium:
        // Medium shares its centres with hard and its mines between the sides, so the side decides
        // only the tanks.
        return CreatingValues{kHarderCentres, kMediumTanks[side], kMediumSupports, kMediumMines};
    case Difficulty::Hard:
        return CreatingValues{kHarderCentres, kHardTanks, kHardSupports, kHardMines};
    case Difficulty::Tutorial:
        // Every plan is zero but present, so the getters work and return 0.
        return CreatingValues{};
    }
    // Reached only by a value that no case names.
    return std::nullopt;
}

void PlannerDataForSave::InitPlanningValues() {
    // A record whose count stays at 0 gets fresh plans at each call, which drops earlier `Plus`
    // changes. With `BotsTag` at `None` the plans stay absent.
    if (BotTurnsCount == 0 || !creatingValues)
        creatingValues = CreatingValues::Defaults(BotsTag, DifficultyLevel);
}

// Returns a copy, so changing the result leaves the plan as it was. Like the other accessors, it
// throws `std::bad_optional_access` while there are no plans.
ByInfantry<int> PlannerDataForSave::GetHcPotencialPlanOnCurrentTurn() const {
    return creatingValues.value().hcPotencialPlanOnCurrentTurn[RowOf(BotTurnsCount)];
}

BySupport<int> PlannerDataForSave::GetSupportPlanOnCurrentTurn() const {
    return creatingValues.value().supportPlanOnCurrentTurn[RowOf(BotTurnsCount)];
}

int PlannerDataForSave::GetTankPlanOnCurrentTurn() const {
    return creatingValues.value().tankPlan[RowOf(BotTurnsCount)];
}

int PlannerDataForSave::GetMinesPlanOnCurrentTurn() const {
    return creatingValues.value().minesPlanInCurrentTurn[RowOf(BotTurnsCount)];
}

void PlannerDataForSave::PlusHcPotencialPlanOnCurrentTurn(CrewKind kind, int plussedValue) {
    creatingValues.value().hcPotencialPlanOnCurrentTurn[RowOf(BotTurnsCount)][kind] += plussedValue;
}

void PlannerDataForSave::PlusSupportPlanOnCurrentTurn(SupportKind kind, int plussedValue) {
    creatingValues.value().supportPlanOnCurrentTurn[RowOf(BotTurnsCount)][kind] += plussedValue;
}

void PlannerDataForSave::PlusTankPlanOnCurrentTurn(int plussedValue) {
    creatingValues.value().tankPlan[RowOf(BotTurnsCount)] += plussedValue;
}

// A negative value uses the plan up, and nothing stops it at 0. On hard, taking 20 of the 30 mines
// in turn 9 leaves 10 for turn 10, which shares the row.
void PlannerDataForSave::PlusMinesPlanOnCurrentTurn(int plussedValue) {
    creatingValues.value().minesPlanInCurrentTurn[RowOf(BotTurnsCount)] += plussedValue;
}

}  // namespace parapet
