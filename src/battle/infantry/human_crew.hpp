#pragma once

#include "battle/infantry/human_state.hpp"
#include "battle/units/crew.hpp"
#include "battle/units/damage.hpp"

namespace parapet {

// Addressed to a crew's object id; the crew and each of its men hear it.
using LeaveTrenchOrder = MessengerInt<>;

// A crew of infantry: brings its men onto the field, asks each trench for a place once they are all in it, and
// is lost with the last of them.
class HumanCrewScript final : public CrewScript {
public:
    explicit HumanCrewScript(CrewKind kind) : CrewScript(kind) {}

    int iStartUnitsCount = 0;  // Less those that gas has taken.
    int AliveUnitsCount = 0;   // With those still to come onto the field.
    int UnitsInTrenchCount = 0;
    int iPassedTrenchCount = 0;

    bool IsAllInTrench() const { return AliveUnitsCount == UnitsInTrenchCount; }

    void HumanUnitEnterTrench();
    void UnitKilled(Node& unit, HumanState unitState, KillType killType);

    void KillCrew() override;
    void ATRICTION_MODE_PlayersCrewGetVictoryPoint() override;

private:
    void OnEnable() override;
    void OnStart() override;

    Routine EnablingUnits(float time);
    void GenerateStartSound();
    void CheckTrenchAvailability();
    void CrewLeftTrench() { UnitsInTrenchCount = 0; }
    void LeaveField();
    int LastTrenchReached() const;
};

}  // namespace parapet
