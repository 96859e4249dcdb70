/*
 * Calls the opponent's decision functions directly, with no battle running: the order in which
 * crews are queued, when they are held back, and where each support aims. Inputs are plain values,
 * so each expectation can be worked out from the numbers beside it.
 */
#include "battle/opponent/opponent_rules.hpp"

#include <gmock/gmock.h>

namespace parapet {
namespace {

using enum CrewKind;
using testing::ElementsAre;

TEST(OpponentRules, QueuesTanksFirstAndSpreadsTheSnipers) {
    const CrewCounts reserve{4, 1, 1, 5, 1, 1};
    // Riflemen and snipers alternate in groups of at most three: 4 riflemen split into 3 and 1, 5
    // snipers into 3 and 2.
    EXPECT_THAT(BuildCrewsQueue(reserve, true),
                ElementsAre(Tank, Rifleman, Rifleman, Rifleman, Sniper, Sniper, Sniper, Rifleman, Sniper,
                            Sniper, Assault, Machinegun, Officer));
    // With false as the second argument the three officers are left out of the queue.
    EXPECT_THAT(BuildCrewsQueue({1, 0, 0, 2, 3, 0}, false), ElementsAre(Rifleman, Sniper, Sniper));
    EXPECT_TRUE(BuildCrewsQueue({}, true).empty());
}

TEST(OpponentRules, HoldsBackBeforeDenseMinesOrAnOverwhelmingArmy) {
    // A mine density of 1.75 is enough by itself. Otherwise the first strength must exceed three
    // times the second, so 3 to 1 passes, 3.01 to 1 holds, and 0 to 0 does not hold.
    EXPECT_TRUE(ShouldHoldCrewsBack(1.75f, 1, 1));
    EXPECT_FALSE(ShouldHoldCrewsBack(1.74f, 3, 1));
    EXPECT_TRUE(ShouldHoldCrewsBack(0, 3.01f, 1));
    EXPECT_TRUE(ShouldHoldCrewsBack(0, 1, 0));
    EXPECT_FALSE(ShouldHoldCrewsBack(0, 0, 0));
    // Officers count for nothing, and losses are taken off.
    EXPECT_FLOAT_EQ(ArmyStrength({3, 0, 0, 0, 9, 1}, {1, 0, 0, 0, 0, 0}), 14.4f);
}

TEST(OpponentRules, EachSupportPrefersItsOwnTargets) {
    using enum SupportKind;
    // The survey is filled in step by step and each expectation relies on everything set before
    // it, so the order of the blocks matters.
    TargetSurvey survey{.Direction = -1, .TankWidth = 1};
    const auto aim = [&survey](SupportKind kind) { return ChooseSupportTarget(kind, 4, survey); };
    EXPECT_FALSE(aim(Gas));

    survey.FrontMan = {{20, 2}, 1.5f};
    survey.MenOnField = 4;
    // Four men are too few for a mortar; the fifth makes the difference.
    EXPECT_FALSE(aim(Mortar));
    // Aim leads a moving target along Direction, here towards smaller x: 3 ahead of the man at 20
    // for gas, 1.5 for the mortar.
    EXPECT_EQ(aim(Gas), Vec2(17, 0));
    survey.MenOnField = 5;
    EXPECT_EQ(aim(Mortar), Vec2(18.5f, 0));
    EXPECT_FALSE(aim(AntiTank));

    survey.MannedTrenchX = 30;
    EXPECT_EQ(aim(Artillery), Vec2(30, 0));
    survey.FrontTank = {{40, 1}, 0.5f};
    EXPECT_EQ(aim(Artillery), Vec2(36, 1.5f));
    EXPECT_EQ(aim(Gas), Vec2(30, 0));

    // Danger outranks the tank for artillery, which now aims at the man's own position without any
    // lead.
    survey.FrontMan->IsInDangerZone = true;
    EXPECT_EQ(aim(Artillery), Vec2(20, 2));
    EXPECT_EQ(aim(AntiTank), Vec2(39, 1.5f));
    survey.FrontMan->IsOnFinalRun = true;
    EXPECT_EQ(aim(Gas), Vec2(18, 2));
}

}  // namespace
}  // namespace parapet
