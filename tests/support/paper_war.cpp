/*
 * Plays campaign moves on bare region data. Each move plans for one side, ends the round of
 * transitions, and settles a battle by chance if the round's roster holds one. Regions, the
 * computer's record and the statistics carry over from move to move, so moves must be played in
 * sequence.
 */
#include "support/paper_war.hpp"

#include <utility>

#include "campaign/ai/build_planner.hpp"
#include "campaign/ai/order_planner.hpp"
#include "campaign/map/opening_deployment.hpp"
#include "campaign/turn/encirclement.hpp"
#include "campaign/turn/round_end.hpp"
#include "campaign/turn/settlement.hpp"
#include "engine/random.hpp"

namespace parapet {
namespace {

// The roster counts crews by role but the outcome counts losses by side, so each side's role is
// worked out first. Losses are rolled for each kind of crew without regard to who won.
BattleOutcome Dice(const BattleRoster& roster, Country attackers) {
    BattleOutcome outcome{
        .Attackers = attackers, .AttackersWon = Random::Range(0, 3) > 0, .Brought = roster.Crews};
    for (const Side side : kSides) {
        const BattleRole role = side == SideOf(attackers) ? BattleRole::Attackers : BattleRole::Defenders;
        for (const CrewKind kind : kCrewKinds)
            outcome.Losses[side][kind] = Random::Range(0, roster.Crews[role][kind] / 2 + 1);
    }
    outcome.MinesLaid = roster.Mines;
    outcome.MinesDetonated = Random::Range(0, roster.Mines + 1);
    return outcome;
}

}  // namespace

PaperWar::PaperWar(Front front, Side computer)
    : Regions(InitializateBeginOfWW1CrewsPositionsInMapScript::Init(front)),
      front_(front),
      computer_(computer) {
    Record.DifficultyLevel = Difficulty::Hard;
    Record.BotsTag = TagOf(computer);
    Record.InitPlanningValues();
}

void PaperWar::PlayMove() {
    // Takes the side to move and flips moving_ in one step. It starts as Side::Right, so the right
    // side has the first move.
    const Side side = std::exchange(moving_, Opposite(moving_));
    if (side == computer_) {
        PlanComputerTurn(Regions, front_, side, Record, Stock);
        Record.Plus1Turn();
    } else {
        PlanAttacks(Regions, side);
        TransitCrewsTowardNearestOpponentRegions(Regions, side);
    }
    const BattleRoster roster = EndTransitionsRound(Regions, stats_);
    if (roster.HasBattle()) {
        const Country entente = front_ == Front::West ? Country::Britian : Country::Russian;
        // The attackers are the side that has just moved: on the western front the left attacks as
        // Britian, the right as German.
        SettleBattle(Regions, Dice(roster, side == Side::Left ? entente : Country::German), stats_);
    }
    // Done after the battle is settled, so that it works on the regions as the move leaves them.
    EncirclementRegionsDetectControllerScript::IdentifyBritianAndGermanRegions(Regions);
}

}  // namespace parapet
