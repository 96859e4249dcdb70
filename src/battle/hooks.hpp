#pragma once

#include <functional>

#include "state/vocabulary.hpp"

// What the battle needs of the modes that are built on top of it. The application fills these in.
namespace parapet {

class Node;

struct AttritionHooks {
    // Makes the mode's controller when an attrition battle starts, and stops its income when it ends.
    static inline std::function<void()> InstantiateMe = [] {};
    static inline std::function<void()> GameEnded = [] {};

    static inline std::function<bool()> IsAtrictionModeVsBot = [] { return false; };

    // The player has broken through: clears the field and pays him, and the battle goes on.
    static inline std::function<void()> DestroyAllCrews_RewardPlayer = [] {};

    // One of the opponent's crews found no place in a trench and walks on.
    static inline std::function<void(int trenchIndex)> SomeCrewLeftTrench = [](int) {};

    // The mode's own crew button in a slot of the control bar, and a support's price on its button's parts.
    static inline std::function<void(Node& slot, CrewKind)> AddCrewButton = [](Node&, CrewKind) {};
    static inline std::function<void(Node& parts, SupportKind)> AddSupportCostLabel = [](Node&, SupportKind) {};

    static inline std::function<void(Side, int count)> PlusProducedMinesCount = [](Side, int) {};

    // For the results window.
    static inline std::function<int()> CurrentBotLevel = [] { return 1; };
    static inline std::function<int(Side)> ProducedMinesBySide = [](Side) { return 0; };
};

struct BattleTutorialHooks {
    // At the tutorial's difficulty the stalemate countdown waits for this.
    static inline std::function<bool()> IsDrawTimerCouldBeEnabled = [] { return false; };
};

}  // namespace parapet
