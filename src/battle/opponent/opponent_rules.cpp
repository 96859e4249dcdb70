/*
 * Decides in what order crews go, when they are kept back and where a support aims, using nothing
 * but the arguments. Each aiming helper returns a point, or empty when its kind of target is
 * absent or not worth a shot. ChooseSupportTarget lists these candidates by priority for each
 * support, and the first one present wins. No state is kept between calls, so the same survey
 * gives the same answer.
 */
#include "battle/opponent/opponent_rules.hpp"

#include <algorithm>
#include <initializer_list>

#include "state/crew_weights.hpp"

namespace parapet {
namespace {

constexpr float kCriticalMineDensity = 1.75f;
constexpr float kOverwhelmingRatio = 3;
constexpr int kMassedInfantryCount = 5;
// This is a distance along x, not seconds of travel, and is added only for a man on his final run.
constexpr float kDangerZoneLead = 2;

// How far ahead of a moving target to aim, in seconds of its travel.
constexpr float kHighAngleTankLead = 8;
constexpr float kAntiTankLead = 2;
constexpr float kMassedInfantryLead = 1;
constexpr float kGasLead = 2;

using Target = std::optional<Vec2>;

// Places the first batch behind three other crews and starts later batches four places on,
// counting the snipers already inserted. With 2 tanks, 6 riflemen and 6 snipers, three snipers go
// in at place 5 and two at place 9; the queue then has 13 entries, so place 13 ends the loop and
// the last sniper goes to the back.
void SpreadSnipers(std::deque<CrewKind>& queue, int snipers, int tanks) {
    constexpr int kFirstBatch = 3;
    constexpr int kLaterBatch = 2;
    constexpr int kCrewsBeforeFirstBatch = 3;
    constexpr int kBatchSpacing = 4;

    int batch = kFirstBatch;
    for (int place = tanks + kCrewsBeforeFirstBatch; place < std::ssize(queue); place += kBatchSpacing) {
        // Once the snipers run out the count is 0 and further passes insert nothing.
        const int count = std::min(snipers, batch);
        queue.insert(queue.begin() + place, count, CrewKind::Sniper);
        snipers -= count;
        batch = kLaterBatch;
    }
    queue.insert(queue.end(), snipers, CrewKind::Sniper);
}

Target AimAtDangerZone(const TargetSurvey& survey) {
    if (!survey.FrontMan || !survey.FrontMan->IsInDangerZone)
        return {};
    const float lead = survey.FrontMan->IsOnFinalRun ? kDangerZoneLead : 0;
    return survey.FrontMan->Position + Vec2{lead * survey.Direction, 0};
}

Target AimAtTank(const TargetSurvey& survey, float lead) {
    if (!survey.FrontTank)
        return {};
    // A tank at x 50 with speed 1.5, advancing towards lower x, is aimed at with a lead of 8 at 50
    // - 12 = 38.
    const float travel = lead * survey.FrontTank->Speed * survey.Direction;
    return survey.FrontTank->Position + Vec2{travel, survey.TankWidth / 2};
}

Target AimAtTrench(const TargetSurvey& survey) {
    if (!survey.MannedTrenchX)
        return {};
    return Vec2{*survey.MannedTrenchX, 0};
}

Target AimAtInfantry(const TargetSurvey& survey, float lead) {
    if (!survey.FrontMan)
        return {};
    return Vec2{survey.FrontMan->Position.x + lead * survey.FrontMan->Speed * survey.Direction, 0};
}

Target AimAtMassedInfantry(const TargetSurvey& survey, float spreadX) {
    // Exactly five men are enough, but a support without any spread along x is not spent on a
    // crowd.
    if (spreadX <= 0 || survey.MenOnField < kMassedInfantryCount)
        return {};
    return AimAtInfantry(survey, kMassedInfantryLead);
}

Target FirstOf(std::initializer_list<Target> targets) {
    // The list is already fully worked out when it gets here; its order alone sets the priority.
    const auto* found = std::ranges::find_if(targets, &Target::has_value);
    return found == targets.end() ? Target{} : *found;
}

}  // namespace

std::deque<CrewKind> BuildCrewsQueue(const CrewCounts& reserve, bool withOfficers) {
    // Negative counts become 0, because the insertions take an unsigned number and would read them
    // as huge.
    const auto countOf = [&reserve](CrewKind kind) { return std::max(reserve[kind], 0); };
    std::deque<CrewKind> queue;
    for (const CrewKind kind : {CrewKind::Tank, CrewKind::Rifleman, CrewKind::Assault, CrewKind::Machinegun})
        queue.insert(queue.end(), countOf(kind), kind);
    if (withOfficers)
        queue.insert(queue.end(), countOf(CrewKind::Officer), CrewKind::Officer);
    // Snipers go in last, since their places are counted in the finished queue and start behind
    // the tanks.
    SpreadSnipers(queue, countOf(CrewKind::Sniper), countOf(CrewKind::Tank));
    return queue;
}

float ArmyStrength(const CrewCounts& atStart, const CrewCounts& losses) {
    float strength = 0;
    for (const CrewKind kind : kCrewKinds)
        strength += CrewsCoefs[kind] * static_cast<float>(atStart[kind] - losses[kind]);
    return strength;
}

// A density of exactly 1.75 holds crews back, while a ratio of exactly 3 does not. An infinite
// ratio holds them, and one that is not a number compares false, leaving the mines to decide.
bool ShouldHoldCrewsBack(float minesPerUnitOfWidth, float playerStrength, float ownStrength) {
    // With no strength of its own the ratio is infinite, and with none on either side it is not a number.
    return minesPerUnitOfWidth >= kCriticalMineDensity || playerStrength / ownStrength > kOverwhelmingRatio;
}

std::optional<Vec2> ChooseSupportTarget(SupportKind kind, float spreadX, const TargetSurvey& survey) {
    switch (kind) {
    case SupportKind::Mortar:
    case SupportKind::Artillery:
        // A threat near the computer's edge comes before a tank, then a manned trench, then a
        // crowd in the open.
        return FirstOf({AimAtDangerZone(survey), AimAtTank(survey, kHighAngleTankLead), AimAtTrench(survey),
                        AimAtMassedInfantry(survey, spreadX)});
    case SupportKind::AntiTank:
        // Here the tank comes first, and trenches and crowds are no target at all.
        return FirstOf({AimAtTank(survey, kAntiTankLead), AimAtDangerZone(survey)});
    case SupportKind::Gas:
        return FirstOf({AimAtDangerZone(survey), AimAtTrench(survey), AimAtInfantry(survey, kGasLead)});
    }
    return {};
}

}  // namespace parapet
