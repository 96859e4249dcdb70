#include "campaign/turn/campaign_progress.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "foundation/texts/campain_ui_texts.hpp"

namespace parapet {
namespace {

constexpr int kFirstYear = 1914;
constexpr int kMonthsBeforeAugust = 7;
constexpr int kMonthsInYear = 12;

}  // namespace

std::optional<Side> CampaignWinner(Front front, const BySide<int>& regionsHeld) {
    for (const Side side : kSides) {
        if (regionsHeld[side] > kVictoryThresholds[front])
            return side;
    }
    return std::nullopt;
}

std::string CampaignDate(const BotDataForSave& opponent, RegionTag movingSide) {
    // A computer that leads the Central Powers has already counted its move of this month when the player
    // moves.
    const bool isMidMonth = movingSide == RegionTag::Country1 && opponent.BotsTag == RegionTag::Country2;
    const int months = std::max(0, opponent.BotTurnsCount - (isMidMonth ? 1 : 0));
    return CampainUITexts::CampainPauseMenu::MonthsList[months % kMonthsInYear]() + " " +
           ToText(kFirstYear + (months + kMonthsBeforeAugust) / kMonthsInYear);
}

}  // namespace parapet
