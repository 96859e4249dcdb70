#pragma once

#include <vector>

#include "state/campaign_records.hpp"

namespace parapet {

// Keeps the campaign's running totals, and ends the campaign once a side holds enough of the map.
class EndGameCampainController {
public:
    static inline CampainStats Statistics;
    static inline BySide<int> NumberOfRegionsBySide;
    static inline bool IsCampainEnded = false;

    // The colliders that still take input once the campaign has ended.
    struct InputData {
        static inline std::vector<int> EnabledForInputCollidersIDs;

        static bool IsEnabledForInput(int id);
    };

    static void LoadStatistics();
    static void CalculateNumberOfRegionsBySide();
    static void CheckVictoryForSomeSide();
};

}  // namespace parapet
