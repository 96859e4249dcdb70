#pragma once

#include <vector>

#include "campaign/upgrades/improvement.hpp"
#include "foundation/texts/text.hpp"

namespace parapet {

// One step of a statistic or a price, which the player can buy again and again in the endless battle.
struct StatOffer {
    Subject About;
    std::string_view NameSuffix;  // After the line's name.
    Stat What;
    float Step;  // Positive, also for what falls.
    const Text* Prefix;
    int Cost = 200;

    // All of these concern the player's side.
    UpgradeResult PlusCharactFunc() const;
    bool IsCharactsNotReachLimitValue() const;
    std::string InfoText() const;
};

std::vector<StatOffer> StatOffersFor(Subject subject);

}  // namespace parapet
