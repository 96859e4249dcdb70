#pragma once

#include <span>

#include "campaign/upgrades/improvement.hpp"
#include "engine/geometry.hpp"
#include "foundation/texts/text.hpp"

// The 98 hexagons of the campaign's upgrade menu: 14 flowers, each a heart with six petals.
namespace parapet {

enum class Petal { Heart, L, LB, LT, R, RB, RT };

struct Raise {
    Stat What = Stat::Unlock;
    float Step = 0;  // Positive, also for what falls.
};

struct CampaignHexagon {
    std::string_view Name;
    std::string_view NameSuffix;
    Petal Place;
    const Text& Wording;

    // The question names only the first.
    std::array<Raise, 3> Raises{};
    int Cost = 1000;

    bool Unlocks() const { return Raises[0].What == Stat::Unlock; }

    // A heart that unlocks nothing is the prize for its six petals.
    bool IsFinal() const { return Place == Petal::Heart && !Unlocks(); }

    std::string SavedName() const;
    std::string UpgradeName() const;
    std::string Message() const;
};

struct Flower {
    Subject About;
    float Column;
    int Row;
    std::array<CampaignHexagon, 7> Hexagons;

    // From the menu's root.
    Vec2 PositionOf(Petal petal) const;
};

std::span<const Flower> CampaignFlowers();

// Gives a side what the hexagon promises.
void ApplyHexagon(const CampaignHexagon& hexagon, Subject subject, Side side);

// Offers an unlocked kind in custom battles too. A failure is only logged.
void UnlockSingleGameData(Subject subject);

}  // namespace parapet
