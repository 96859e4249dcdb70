#pragma once

#include <string>

#include "state/vocabulary.hpp"

namespace parapet {

// The templates of the endless battle's controls.
struct AttritionPrefabs {
    static constexpr const char* MoneyText = "Prefabs/GamePrefabs/ATRICTION_MODE/MoneyText";
    static constexpr const char* BotLevelText = "Prefabs/GamePrefabs/ATRICTION_MODE/BotLevelText";
    static constexpr const char* AddMineButton = "Prefabs/GamePrefabs/ATRICTION_MODE/AddMineButton";
    static constexpr const char* SupportPrice = "Prefabs/GamePrefabs/ATRICTION_MODE/ControlPanel/Supports/Text";

    static std::string CrewButton(CrewKind kind);

    // These and all the mode's other templates.
    static void Register();
};

}  // namespace parapet
