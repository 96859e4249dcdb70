#pragma once

#include <vector>

#include "battle/infantry/human_unit.hpp"
#include "state/battle_data.hpp"
#include "support/driver.hpp"

namespace parapet {

// A battle with every kind unlocked, as the menu would set it up.
struct BattlePlan {
    BattleData::BattleModes Mode = BattleData::BattleModes::Single;
    Difficulty Level = Difficulty::Hard;
    Country Player = Country::Britian;
    Country Enemy = Country::German;
    int Length = 3;
    std::vector<float> Trenches{};
    CrewCounts PlayerCrews{};
    CrewCounts EnemyCrews{};
    BySupport<int> PlayerSupports{};
    BySupport<int> EnemySupports{};
    int Mines = 0;
};

// Fills `BattleData`, which a caller may then adjust before it starts the scene.
void SetUpBattle(const BattlePlan& plan);
void StartBattle(Driver& game, const BattlePlan& plan);

// Sends one more crew in, outside the buttons' reloads and the opponent's plans.
Node& SendIn(Side side, CrewKind kind);

// The same with all its men on the field at once, scattered between `fromX` and `toX`.
Node& Deploy(Side side, CrewKind kind, float fromX, float toX);

// A side's living men on the field.
std::vector<HumanUnitScript*> MenOf(Side side);

// Makes every shot of men who are sent in from now on miss.
void BlindEveryone();

void LookAt(float x);

}  // namespace parapet
