#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "state/battle_data.hpp"

namespace parapet {

// The rain settings, shared by every kind of battle.
struct GameplayValues {
    float RainVolume = 0.5f;
    bool IsEnabledRain = false;

    void ChangeIsEnabledRainValue(bool newValue) { IsEnabledRain = newValue; }

    static bool Save(const GameplayValues& values);
    static std::optional<GameplayValues> Load();

    bool operator==(const GameplayValues&) const = default;
};

// The levels of the speed button. Each kind of battle keeps its own.
struct GAME_SCENE_TimeSpeedValues {
    static std::string_view GetPoddirectory(BattleData::BattleModes mode);
    // Saves the levels of the current kind of battle.
    static bool Save(const std::vector<float>& values);
    static std::optional<std::vector<float>> Load(BattleData::BattleModes mode);
};

}  // namespace parapet
