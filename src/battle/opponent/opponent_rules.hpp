#pragma once

#include <deque>
#include <optional>

#include "engine/geometry.hpp"
#include "state/vocabulary.hpp"

// How the computer decides in a battle, as functions of what it sees.
namespace parapet {

// The order in which a reserve is sent: tanks first, then the infantry by kind with snipers spread among them.
std::deque<CrewKind> BuildCrewsQueue(const CrewCounts& reserve, bool withOfficers);

// The weighted worth of the crews that a side has not lost yet.
float ArmyStrength(const CrewCounts& atStart, const CrewCounts& losses);

// Whether crews are kept in reserve rather than sent into a dense mine field or against a far stronger army.
bool ShouldHoldCrewsBack(float minesPerUnitOfWidth, float playerStrength, float ownStrength);

// What the computer knows of the player's forces when it aims a support.
struct TargetSurvey {
    struct Man {
        Vec2 Position;
        float Speed = 0;
        bool IsInDangerZone = false;
        // His crew has left the last trench behind.
        bool IsOnFinalRun = false;
    };
    struct Tank {
        Vec2 Position;
        float Speed = 0;
    };

    // The sign of the player's advance along x.
    float Direction = 1;
    std::optional<Man> FrontMan;
    int MenOnField = 0;
    std::optional<Tank> FrontTank;
    float TankWidth = 0;
    // The player's most forward trench, if a crew is in it.
    std::optional<float> MannedTrenchX;
};

// Where to aim a support whose shells scatter over `spreadX`; empty when nothing is worth it.
std::optional<Vec2> ChooseSupportTarget(SupportKind kind, float spreadX, const TargetSurvey& survey);

}  // namespace parapet
