/*
 * Plays the computer's side, and can play the player's at random, through routines that wait in
 * physics steps. BotScript sends its queued crews one by one, pausing for reloads and while an
 * advance looks too costly, and in a campaign may finish with its officers. Beside it a second
 * routine counts down each support, surveys the player's forces and lets the rules choose a
 * target. PlayerBotScript uses the same support loop with a simpler aim. Reserves, losses and
 * reload times are read from BattleData as the battle goes on, so decisions follow its current
 * state.
 */
#include "battle/opponent/opponent.hpp"

#include <algorithm>

#include "battle/field/all.hpp"
#include "battle/infantry/human_crew.hpp"
#include "battle/mines/mines.hpp"
#include "battle/supports/support_controller.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/units/unit.hpp"
#include "battle/units/units_controller.hpp"
#include "foundation/bus/game_event.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

using Modes = BattleData::BattleModes;
using Trenches = TrenchesControllerScript;
using Units = UnitsControllerScript;

constexpr float kDangerZoneDepth = 10;
constexpr float kOfficerPollInterval = 0.5f;
constexpr float kSupportRetryTime = 1;
constexpr float kPlayerBotSupportRetryTime = 5;

// Stretches the computer's waits between queued crews: a reload of 5 seconds becomes 7 on Easy, 6
// on Medium and stays 5 otherwise. Officers and supports do not use it.
float WaitFactor() {
    switch (BattleData::CurrentDifficulty) {
    case BattleData::GameSceneDifficultyLevel::Easy:
        return 1.4f;
    case BattleData::GameSceneDifficultyLevel::Medium:
        return 1.2f;
    default:
        return 1;
    }
}

float ReloadTimeOf(Side side, CrewKind kind) {
    return BattleData::GetCrewsData(side, kind).ReloadTime;
}

// Starting counts are stored by battle role while losses are stored by side, so the side is
// translated here before indexing.
const CrewCounts& StartCrewsOf(Side side) {
    return BattleData::StartCrewsCountBeforeBattle_AtDefIndexSorting_
        [BattleData::AttackersAndDefendersIndexes[side]];
}

// Only losses are subtracted, so crews still in reserve count as well as those on the field.
int CrewsNotLost(Side side, CrewKind kind) {
    return StartCrewsOf(side)[kind] - BattleData::CrewsLossesCount_LayerSorting_[side][kind];
}

bool PlayerHasInfantryLeft() {
    int crews = 0;
    for (const CrewKind kind : kInfantryKinds)
        crews += CrewsNotLost(BattleData::PlayerSide(), kind);
    return crews > 0;
}

float StrengthOf(Side side) {
    return ArmyStrength(StartCrewsOf(side), BattleData::CrewsLossesCount_LayerSorting_[side]);
}

// Dense mines or a far stronger player hold the crews back, but a player's man in the danger zone
// overrides both.
bool IsHoldingBack() {
    return ShouldHoldCrewsBack(MinesControllerScript::Density(), StrengthOf(BattleData::PlayerSide()),
                               StrengthOf(BattleData::EnemySide())) &&
           !BotScript::IsInDangerAreaHasPlayerHumanUnit();
}

// Only the player's most forward trench counts, however full those behind it are.
std::optional<float> MannedTrenchX() {
    // Trenches are visited in the order the computer's crews would pass them, so the first one
    // held by the player is his most forward. It settles the answer even when empty.
    for (int passed = 0; passed < Trenches::Count(); ++passed) {
        const int index = Trenches::IndexOnWayOf(BattleData::EnemySide(), passed);
        if (Trenches::TrenchesLayer[index] == BattleData::PlayerLayer)
            return Trenches::CrewsCount[index] > 0 ? std::optional{Trenches::TrenchesPositionsX[index]}
                                                   : std::nullopt;
    }
    return {};
}

// Waits so much game time, counted in physics steps.
Routine StepsFor(float seconds) {
    // Part of a step is rounded up: with a step of 0.02, 0.05 seconds takes three steps. Zero or
    // less returns without waiting.
    for (; seconds > 0; seconds -= Time::Step)
        co_await NextStep{};
}

// Fires each of a side's supports whenever it has reloaded and has a target, for the rest of the battle.
Routine FireSupports(Side side, std::optional<Vec2> (*chooseTarget)(SupportKind), float retryTime) {
    BySupport<float> waits;
    // Each support starts with a full reload, so none with a positive reload time fires at the
    // opening.
    for (const SupportKind kind : kSupportKinds)
        waits[kind] = BattleData::GetSupportData(side, kind).ReloadTime;
    while (true) {
        for (const SupportKind kind : kSupportKinds) {
            // Every kind has its own countdown, and all of them advance within one step, so one
            // kind that waits does not delay another.
            if (waits[kind] > 0) {
                waits[kind] -= Time::Step;
            } else if (const std::optional<Vec2> target = chooseTarget(kind)) {
                SupportControllerScript::Launch(side, kind, *target);
                waits[kind] = BattleData::GetSupportData(side, kind).ReloadTime;
            } else {
                // With no target the support waits a short retry time instead of surveying the
                // field again on every step.
                waits[kind] = retryTime;
            }
        }
        co_await NextStep{};
    }
}

std::optional<Vec2> AimAtPlayer(SupportKind kind) {
    // The survey is taken afresh for each decision, so the aim uses current positions and speeds.
    return ChooseSupportTarget(kind, BattleData::GetSupportData(BattleData::EnemySide(), kind).AccuracyX,
                               BotScript::SurveyPlayer());
}

std::optional<Vec2> AimAtComputersFrontMan(SupportKind /*kind*/) {
    // The shot goes to where the man stands now, whatever the kind, with no lead for his movement.
    if (const Node* man = Units::GetNearestHumanUnitTR(BattleData::EnemySide()))
        return man->Position();
    return {};
}

}  // namespace

bool BotScript::IsInDangerAreaHasPlayerHumanUnit() {
    const Node* man = Units::GetNearestHumanUnitTR(BattleData::PlayerSide());
    const Side own = BattleData::EnemySide();
    // The distance is measured inwards from the computer's edge. With that edge at 100 and its
    // advance towards lower x, a man at 93 gives (93 - 100) * -1 = 7, which is inside 10. A man
    // beyond the edge gives a negative value and counts too.
    return man && (man->Position().x - ALL::EdgeOf(own)) * Direction(own) < kDangerZoneDepth;
}

TargetSurvey BotScript::SurveyPlayer() {
    const Side player = BattleData::PlayerSide();
    TargetSurvey survey{.Direction = static_cast<float>(Direction(player)),
                        .MenOnField = Units::GetNumberOfAllHumanUnits(player),
                        .TankWidth = BattleData::GetTankData(BattleData::EnemySide()).WidthInBattlefield,
                        .MannedTrenchX = MannedTrenchX()};
    if (const Node* man = Units::GetNearestHumanUnitTR(player)) {
        // A man whom gas has just taken has no crew any more.
        const auto* crew = man->Parent().TryGet<HumanCrewScript>();
        // Having passed every trench is not enough: a crew that is wholly in a trench is not on
        // its final run.
        const bool isOnFinalRun =
            crew && !crew->IsAllInTrench() && crew->iPassedTrenchCount == Trenches::Count();
        survey.FrontMan = {man->Position(), man->Get<UnitScript>().fMoveSpeed,
                           IsInDangerAreaHasPlayerHumanUnit(), isOnFinalRun};
    }
    if (const Node* tank = Units::GetNearestTankUnitTR(player))
        survey.FrontTank = {tank->Position(), tank->Get<UnitScript>().fMoveSpeed};
    return survey;
}

void BotScript::OnStart() {
    if (BattleData::BattleMode == Modes::Atriction)
        return;
    // The single rifleman must be set before GenerateCrews starts, because that routine builds its
    // queue from the reserve only once. A tutorial gets no supports either.
    if (BattleData::IsTutorial())
        BattleData::FORSINGLEMODE_SetNewAttOrDefCrewsCountBeforeBattle(BattleData::EnemySide(),
                                                                       CrewKind::Rifleman, 1);
    StartRoutine(GenerateCrews());
    if (!BattleData::IsTutorial())
        StartRoutine(GenerateSupport());
}

Routine BotScript::GenerateCrews() {
    const Side own = BattleData::EnemySide();
    const bool isCampaign = BattleData::BattleMode == Modes::Campain;
    // The first crew has no reload to wait for, though it can still be held back.
    float wait = 0;
    // A tank that finds no free line loses its turn.
    for (auto queue = BuildCrewsQueue(BattleData::ReserveOf(own), !isCampaign); !queue.empty();) {
        co_await StepsFor(wait);
        // Checked on every step after the reload is over, so a held crew goes as soon as the field
        // allows it, and the next reload starts only then.
        while (IsHoldingBack())
            co_await NextStep{};
        const CrewKind sent = queue.front();
        queue.pop_front();
        Units::AddCrewToScene(own, sent);
        // The wait is that of the crew to come, not of the one just sent; after the last crew its
        // own time is used. A next reload of 4 seconds on Medium waits 4.8.
        wait = ReloadTimeOf(own, queue.empty() ? sent : queue.front()) * WaitFactor();
        co_await NextStep{};
    }
    co_await Seconds{wait};

    // In a campaign the officers are spared, unless the player is left with tanks alone.
    if (!isCampaign || CrewsNotLost(BattleData::PlayerSide(), CrewKind::Tank) < 1)
        co_return;
    // This point is reached only in a campaign where the player still has a tank not lost. The
    // officers wait here until all his infantry, including any in reserve, is lost.
    while (PlayerHasInfantryLeft())
        co_await Seconds{kOfficerPollInterval};
    co_await SendOfficers();
}

// One crew at a time: the next goes when one has been lost.
Routine BotScript::SendOfficers() {
    const Side own = BattleData::EnemySide();
    // This must stay a reference: the loop below waits for the live count to rise above the copy
    // taken before sending.
    const int& losses = BattleData::CrewsLossesCount_LayerSorting_[own][CrewKind::Officer];
    for (int left = BattleData::ReserveOf(own)[CrewKind::Officer]; left > 0; --left) {
        const int lossesBefore = losses;
        Units::AddCrewToScene(own, CrewKind::Officer);
        co_await StepsFor(ReloadTimeOf(own, CrewKind::Officer));
        // An officer lost during the reload has already raised the count, so this loop then ends
        // at once.
        while (losses <= lossesBefore)
            co_await NextStep{};
    }
}

Routine BotScript::GenerateSupport() {
    return FireSupports(BattleData::EnemySide(), AimAtPlayer, kSupportRetryTime);
}

void PlayerBotScript::OnStart() {
    const auto isInReserve = [](CrewKind kind) {
        return BattleData::ReserveOf(BattleData::PlayerSide())[kind] > 0;
    };
    // Collects the kinds that can be sent; without this step GenerateCrews finds an empty list and
    // sends nothing.
    std::ranges::copy_if(kCrewKinds, std::back_inserter(avaliableCrewsIndex_), isInReserve);
}

Routine PlayerBotScript::GenerateSupport() {
    return FireSupports(BattleData::PlayerSide(), AimAtComputersFrontMan, kPlayerBotSupportRetryTime);
}

Routine PlayerBotScript::GenerateCrews(int count) {
    const Side player = BattleData::PlayerSide();
    // Ends after `count` crews, or earlier when no kind has any left.
    for (; count > 0 && !avaliableCrewsIndex_.empty(); --count) {
        const CrewKind kind = RandomizeNewIndex();
        Units::AddCrewToScene(player, kind);
        Messenger<>::Broadcast(GameEvent::RELOAD_USER_BUTTONS);
        co_await NextStep{};
        co_await StepsFor(ReloadTimeOf(player, kind));
    }
}

CrewKind PlayerBotScript::RandomizeNewIndex() {
    const CrewKind kind = avaliableCrewsIndex_[Random::Range(0, static_cast<int>(avaliableCrewsIndex_.size()))];
    // The kind is drawn before its crew is added, so a reserve of 1 means this draw takes the last
    // one and the kind must leave the list.
    if (BattleData::ReserveOf(BattleData::PlayerSide())[kind] == 1)
        std::erase(avaliableCrewsIndex_, kind);
    return kind;
}

}  // namespace parapet
