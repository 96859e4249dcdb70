#pragma once

#include <optional>
#include <string>

#include "state/opponent_records.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// A side wins by holding more regions than this: 70% of the map.
inline constexpr ByFront<int> kVictoryThresholds{510, 1108};

std::optional<Side> CampaignWinner(Front front, const BySide<int>& regionsHeld);

// A month passes with each pair of moves, the Central Powers' move first. Reads like "August 1914".
std::string CampaignDate(const BotDataForSave& opponent, RegionTag movingSide);

}  // namespace parapet
