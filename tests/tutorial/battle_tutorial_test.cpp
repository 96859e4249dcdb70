/*
 * Plays the battle tutorial from the main menu to its end, through the pupil and the driver. The
 * first two tests go through each start that ForEveryStart gives; the others share a fixture that
 * has opened the western tutorial for the left side. Those follow the lesson to a chosen message,
 * do something unusual there, and check that it still goes on or ends in a window that leads back
 * to the menu.
 */
#include "battle/field/all.hpp"
#include "battle/infantry/human_crew.hpp"
#include "battle/units/units_controller.hpp"
#include "state/battle_data.hpp"
#include "tutorial/tutorial_fixture.hpp"

namespace parapet {
namespace {

using Texts = TutorialTexts::Game;

TEST(BattleTutorials, LeadFromTheMenuBackToIt) {
    ForEveryStart([](Driver& game, Pupil& pupil, Front front, Side side) {
        const std::vector<std::string> expected{Texts::MoveCamera(),
                                                Texts::CallCrew(),
                                                Texts::ChangeGameSpeed(),
                                                Texts::TapTillReturnToStartValue(),
                                                Texts::WaitingCrewGetTrench(),
                                                Texts::TapTrenchButton(),
                                                Texts::InfoAboutTrenchesButtons_TapToSendCrewFromTrench(),
                                                Texts::TapMortarButton(),
                                                Texts::DragSupportArea(),
                                                Texts::WaitingCrewGetTrench(),
                                                Texts::InfoAboutDrawTimer(),
                                                Texts::PressTrenchButtonForOpenMenuAgain(),
                                                Texts::TapToSendCrewButton(),
                                                Texts::WaitForUnitsGetVictoryPoints()};
        pupil.OpenBattleTutorial(front, side);
        // The lists must agree in order and length, so a message that is skipped, added or
        // repeated fails the test. WaitingCrewGetTrench is expected twice, once for each wait.
        EXPECT_EQ(FinishAndListMessages(game, pupil), expected);
    });
}

TEST(BattleTutorials, SurviveStrayInput) {
    ForEveryStart([](Driver& game, Pupil& pupil, Front front, Side side) {
        pupil.OpenBattleTutorial(front, side);
        // The number differs for each pair of front and side: with indexes of 0 and 1 it runs from
        // 1 to 4.
        Fidget fidget(game, pupil, 1 + 2 * IndexOf(front) + IndexOf(side));
        pupil.BeforeEachAct = [&] {
            // At most four stray inputs go before each act. They stop once the battle has ended or
            // the pause menu is open, so that the pupil can deal with that first.
            for (int stray = 0; stray < 4 && !ALL::HasEnded() && !game.TryFind("PauseMenu/Quit"); ++stray)
                fidget();
        };
        pupil.Finish();
    });
}

struct BattleTutorial : testing::Test {
    void SetUp() override {
        game.Start();
        pupil.OpenBattleTutorial(Front::West, Side::Left);
    }

    // The result window must come within the limit, with the tutorial's message gone, and Ok must
    // lead to the main menu. A failed ASSERT leaves only this helper, not the test that called it.
    void ExpectOkToLeave(float within) {
        ASSERT_TRUE(game.WaitUntil([this] { return game.TryFind("WindowBattleEndedStats"); }, within))
            << pupil.Message();
        game.Frames();
        EXPECT_EQ(pupil.Message(), "");
        game.Tap("WindowBattleEndedStats/Ok");
        EXPECT_TRUE(game.TryFind("CampainButton"));
    }

    Driver game;
    // Holds a reference to the driver, so it has to be declared after it.
    Pupil pupil{game};
};

TEST_F(BattleTutorial, StandsStillUntilBeginAndWaitsForASlowPlayerEvenTheSecondTime) {
    // The first tutorial is played to its end so that the second starts in the same process, with
    // whatever static state the first has left.
    pupil.Finish();
    pupil.OpenBattleTutorial(Front::West, Side::Left);
    const double start = Time::Now();
    game.Wait(2);
    // Exact equality is meant: the game's clock may not advance at all during two seconds of
    // frames before Begin is tapped.
    EXPECT_EQ(Time::Now(), start);

    for (const Text& step :
         {Texts::MoveCamera, Texts::CallCrew, Texts::ChangeGameSpeed, Texts::TapTrenchButton}) {
        pupil.FollowTo(step);
        // A minute without input at each of these steps must not let the battle end.
        game.Wait(60);
        ASSERT_FALSE(ALL::HasEnded()) << step();
    }
    pupil.FollowTo(Texts::WaitForUnitsGetVictoryPoints);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleTutorial, CanBeQuit) {
    pupil.FollowTo(Texts::CallCrew);
    // Continue is tapped while the quit window is open and must do nothing: had it closed the
    // pause menu, the second PauseMenu/Quit would not be found and the tap would throw.
    for (const char* button : {"PauseButton", "PauseMenu/Rules", "PauseMenu/Quit", "PauseMenu/Continue",
                               "WindowQuitBattle/No", "PauseMenu/Quit", "WindowQuitBattle/Yes"})
        game.Tap(button);
    ExpectOkToLeave(1);
}

TEST_F(BattleTutorial, EndsWhenTheCountdownRunsOutOverItsOwnLesson) {
    pupil.FollowTo(Texts::InfoAboutDrawTimer);
    // The pupil does nothing more, so the battle has to end by itself.
    ExpectOkToLeave(31);
}

TEST_F(BattleTutorial, EndsWhenThePlayerShellsHisOwnCrew) {
    pupil.FollowTo(Texts::DragSupportArea);
    // A tap in the middle fires the mortar there, without the drag towards the enemy that
    // Pupil::Aim makes.
    game.TapAt(Screen::Size() / 2.f);
    game.Wait(5);
    // Whoever the shells have spared.
    for (HumanCrewScript* crew : UnitsControllerScript::TR->GetAll<HumanCrewScript>()) {
        if (crew->MySide() == Side::Left)
            crew->KillCrew();
    }
    game.Wait(1);
    // With no crew left to arrive, the lesson stays at this message until the battle ends.
    EXPECT_EQ(pupil.Message(), Texts::WaitingCrewGetTrench());
    ExpectOkToLeave(120);
}

TEST_F(BattleTutorial, GoesOnWhenTheMortarHitsNobody) {
    pupil.FollowTo(Texts::DragSupportArea);
    // Drags left to a fifth of the screen's width; FollowTo then throws if the last lesson is not
    // reached.
    game.Drag(Screen::Size() / 2.f, Screen::Size() * Vec2{0.2f, 0.5f});
    pupil.FollowTo(Texts::WaitForUnitsGetVictoryPoints);
}

TEST_F(BattleTutorial, GoesOnAfterAPauseAtAnyStep) {
    pupil.FollowTo(Texts::MoveCamera);
    // Set only now, since the intro window is still open before the first message. The message is
    // the same after the pause, so Act carries on with its step.
    pupil.BeforeEachAct = [this] {
        game.Tap("PauseButton");
        game.Tap("PauseMenu/Continue");
    };
    pupil.FollowTo(Texts::WaitForUnitsGetVictoryPoints);
}

}  // namespace
}  // namespace parapet
