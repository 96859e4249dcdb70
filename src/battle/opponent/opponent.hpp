#pragma once

#include "battle/opponent/opponent_rules.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {

// The computer's side in a custom or campaign battle: sends its reserve in a fixed order and calls in its
// supports whenever they are ready. In an attrition battle it does nothing.
class BotScript final : public Script {
public:
    // Whether the player's front-most man is close to the computer's own edge of the field.
    static bool IsInDangerAreaHasPlayerHumanUnit();
    static TargetSurvey SurveyPlayer();

    // Adds "BotController". It must come after the mines, whose ranges it reads when it starts.
    static void Build(Node& battleRoot) { battleRoot.Add("BotController").Attach<BotScript>(); }

private:
    void OnStart() override;

    Routine GenerateCrews();
    Routine SendOfficers();
    Routine GenerateSupport();
};

// Plays the player's side at random. Nothing in a battle starts it.
class PlayerBotScript final : public Script {
public:
    Routine GenerateCrews(int count);
    Routine GenerateSupport();

private:
    void OnStart() override;
    CrewKind RandomizeNewIndex();

    std::vector<CrewKind> avaliableCrewsIndex_;
};

}  // namespace parapet
