#pragma once

#include "engine/scripts/script.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// What one press or one decision sends into battle. Its units are its children.
class CrewScript : public Script {
public:
    static std::string PathFor(Country country, CrewKind kind);

    CrewKind CrewType = CrewKind::Rifleman;
    bool IsPurchasedInBattleCrew = false;

    void SetCrewType(CrewKind crewType) { CrewType = crewType; }
    void SetIsPurchasedInBattleValue() { IsPurchasedInBattleCrew = true; }
    Side MySide() const { return SideOfLayer(Self().Layer()); }

    // Counts the crew among its side's losses, or among those of the crews bought during the battle.
    void BookLoss() const;

    virtual void KillCrew() = 0;
    virtual void ATRICTION_MODE_PlayersCrewGetVictoryPoint() = 0;

protected:
    explicit CrewScript(CrewKind crewType) : CrewType(crewType) {}

    void OnCreate() override;
};

// Holds one tank, its only child, which reports its own death and reward.
class TankCrewScript final : public CrewScript {
public:
    TankCrewScript() : CrewScript(CrewKind::Tank) {}

    void KillCrew() override {}
    void ATRICTION_MODE_PlayersCrewGetVictoryPoint() override {}

private:
    void OnEnable() override;
};

}  // namespace parapet
