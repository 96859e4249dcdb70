/*
 * Plays the campaign tutorial through a scripted player and checks both what it says and what it
 * does to the campaign. A Pupil carries out the steps, up to a given message with FollowTo or to
 * the end with Finish, while the Driver taps and reads controls directly. The BeforeEachAct hook
 * lets a test check or disturb the game at each step. Results are read from the screen and from
 * the static state of RegionsControllerScript and CampainDataScript.
 */
#include <gmock/gmock.h>

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/map/region.hpp"
#include "campaign/map/regions_controller.hpp"
#include "state/campaign_data.hpp"
#include "support/campaign_player.hpp"
#include "tutorial/tutorial_fixture.hpp"

namespace parapet {
namespace {

using Texts = TutorialTexts::Campain;

// FinishAndListMessages merges repeats in a row, so this list may hold no two equal neighbours.
// The texts that stand here several times, region and ok, have another message between their
// showings.
std::vector<std::string> Messages() {
    const std::string region = Texts::TapHighlightRegion();
    const std::string ok = Texts::PressOk();
    std::vector<std::string> messages{Texts::MoveCameraMessage(),
                                      Texts::ResizeCameraMessage(),
                                      region,
                                      Texts::AfterTapToRegionInfoAboutRegion(),
                                      Texts::AddTrenchesPointsText(),
                                      ok,
                                      region,
                                      Texts::InfoCrewsDataRegion() + region,
                                      Texts::MoveTransitCrewsSlider(),
                                      ok,
                                      Texts::TapEnemyRegionForIntellegence(),
                                      region,
                                      Texts::MoveTransitCrewsSliderForAttack(),
                                      ok,
                                      Texts::TapChangeModeButton(),
                                      region,
                                      Texts::PressButtonAddNewCraftsToRegion(),
                                      Texts::PressAnyBuildButton(),
                                      Texts::PressBuild(),
                                      Texts::CraftMoveSliderInfo(),
                                      ok,
                                      Texts::OpenUpgradeMenu(),
                                      Texts::UnlockIntellegence(),
                                      Texts::PressApply(),
                                      Texts::CloseUpgradeMenu(),
                                      Texts::TopPanelInfo(),
                                      Texts::OpenTopPanel(),
                                      Texts::MoveSliderForPurchaseIntellegence(),
                                      ok,
                                      Texts::PressPauseButton(),
                                      Texts::InfoAboutRegionsCounter(),
                                      Texts::Over()};
    return messages;
}

// The side and where its colour lies, as each map shows them.
std::string SideOn(Front front, Side side) {
    // The outer rows are the West and then the East, the inner entries left and then right. Each
    // text ends with a space because the caller appends "Begin tutorial?" directly to it.
    constexpr ByFront<BySide<const char*>> kSides{{
        {{"Anglo-French alliance(Green on the left). ", "Germany(grey on the right). "}},
        {{"Russia (green on the right). ", "Germany (grey on the left). "}},
    }};
    return kSides[front][side];
}

// The crews that this turn's transfers and attacks send.
std::pair<int, int> CrewsSent() {
    // The default constructor sets both counts to zero, so a turn without orders gives {0, 0}.
    std::pair<int, int> sent;
    for (const RegionData& region : RegionsControllerScript::Regions) {
        // Transfers add to the first count and attacks to the second, whichever side holds the
        // region.
        for (const auto& [target, crews] : region.OutTransitionsList)
            sent.first += HumanCrewsIn(crews);
        for (const auto& [target, crews] : region.AttackTransitionsList)
            sent.second += HumanCrewsIn(crews);
    }
    return sent;
}

TEST(CampaignTutorials, LeadFromTheMenuBackToIt) {
    ForEveryStart([](Driver& game, Pupil& pupil, Front front, Side side) {
        pupil.OpenCampaignTutorial(front, side);
        EXPECT_EQ(game.TextOf("Intro/Text"), "You are playing for " + SideOn(front, side) + "Begin tutorial?");
        // The whole tutorial is played while this argument is evaluated, so the check after it
        // sees what is left once the main menu is back.
        EXPECT_EQ(FinishAndListMessages(game, pupil), Messages());
        EXPECT_EQ(CampainDataScript::_BotDataForSave.BotsTag, RegionTag::None);
    });
}

// There every lesson region is manned at the opening, so the transfer moves crews and the attack sends some.
TEST(CampaignTutorials, MoveAndAttackWithRealCrewsInTheEast) {
    for (const Side side : kSides) {
        SCOPED_TRACE(side == Side::Left ? "left" : "right");
        RunProgram({}, [&](Driver& game) {
            Pupil pupil(game);
            game.Start();
            pupil.OpenCampaignTutorial(Front::East, side);
            // This message comes after the transfer is confirmed and before an enemy region is
            // chosen, so there are transfers to count but no attacks yet.
            pupil.FollowTo(Texts::TapEnemyRegionForIntellegence);
            EXPECT_GT(CrewsSent().first, 0);
            EXPECT_EQ(CrewsSent().second, 0);
            // The first message after the attack is confirmed.
            pupil.FollowTo(Texts::TapChangeModeButton);
            EXPECT_GT(CrewsSent().second, 0);
            pupil.Finish();
        });
    }
}

TEST(CampaignTutorials, SurviveStrayInput) {
    ForEveryStart([](Driver& game, Pupil& pupil, Front front, Side side) {
        pupil.OpenCampaignTutorial(front, side);
        // Each front and side has its own seed: indices 1 and 0 give 1 + 2 * 1 + 0 = 3. Both
        // devices share it. Counting from 1 matters, because minstd_rand turns a seed of 0 into 1
        // and two starts would then get the same strays.
        Fidget fidget(game, pupil, 1 + 2 * IndexOf(front) + IndexOf(side));
        // The hook holds fidget by reference, so the pupil must not act again after this lambda
        // returns.
        pupil.BeforeEachAct = [&] {
            // The search is repeated before each stray, since the one before may have opened the
            // pause menu. With Quit on the screen, another random tap could leave the tutorial.
            for (int stray = 0; stray < 4 && !game.TryFind("PauseMenu/Quit"); ++stray)
                fidget();
        };
        pupil.FollowTo(Texts::InfoAboutRegionsCounter);
        pupil.Finish();
    });
}

TEST(CampaignTutorials, LeaveTheOtherFrontAloneAndEndWithTheirCampaign) {
    // Both programs use this folder, so the second finds what the first has saved.
    const TemporaryFolder folder;
    RunProgram({.DataFolder = folder.Path()}, [](Driver& game) {
        StartCampaign(game, Front::East, Side::Right);
        // A marker amount, by which the second program recognises this campaign after Load.
        CampainDataScript::PlayerRecord().Money = 1234;
    });
    RunProgram({.DataFolder = folder.Path()}, [](Driver& game) {
        Pupil pupil(game);
        game.Start();
        pupil.OpenCampaignTutorial(Front::West, Side::Left);
        pupil.Finish();

        // The tutorial is picked for the saved front too, but abandoned for Load.
        for (const char* button :
             {"CampainButton", "East", "NewButton", "Yes", "Tutorial", "BackButton", "East", "LoadButton"})
            game.Tap(button);
        EXPECT_FALSE(game.TryFind("Intro"));
        EXPECT_EQ(CampainDataScript::PlayerRecord().Money, 1234);
        // The tutorial lets this button open no window, so the window shows that an ordinary
        // campaign is running.
        game.Tap("EndRoundButton");
        EXPECT_TRUE(game.TryFind("WindowEndTurn"));
    });
}

struct CampaignTutorial : testing::Test {
    void SetUp() override {
        game.Start();
        pupil.OpenCampaignTutorial(Front::West, Side::Left);
    }

    // Declared before pupil, which is built from it; members are initialised in the order of their
    // declaration.
    Driver game;
    Pupil pupil{game};
};

TEST_F(CampaignTutorial, GivesRealOrdersAndNeverEndsTheRound) {
    const RegionMap& regions = RegionsControllerScript::Regions;
    // ASSERT_FALSE returns from this lambda only: a failure is recorded, but the pupil still goes
    // on with the step.
    pupil.BeforeEachAct = [this] {
        if (pupil.Message() != Texts::TopPanelInfo())
            game.Tap("EndRoundButton");
        ASSERT_FALSE(game.TryFind("WindowEndTurn"));
    };
    EXPECT_EQ(game.TextOf("Intro/Text"),
              "You are playing for Anglo-French alliance(Green on the left). Begin tutorial?");

    pupil.FollowTo(Texts::PressOk);
    EXPECT_EQ(game.TextOf("Trenches/Price"), "186$");
    pupil.FollowTo(Texts::MoveTransitCrewsSliderForAttack);
    // Together with the price checked above, 3814 + 186 = 4000 is what the player had if the
    // trenches are the only purchase so far.
    EXPECT_EQ(game.TextOf("TopPanel/Money"), "3814");
    EXPECT_EQ(game.TextOf("487/Rifleman"), "3");
    EXPECT_EQ(game.TextOf("487/Officer"), "1");
    EXPECT_FLOAT_EQ(regions[487].TrenchesPoints, 0.05f);

    // The attack, the new crews and the upgrade have been ordered by now, but no round has ended,
    // so crews and upgrade are still booked for the next one.
    pupil.FollowTo(Texts::PressPauseButton);
    EXPECT_TRUE(regions[9].HasOrders());
    EXPECT_EQ(regions[24].ProducingCrewsOnTheNextRound[CrewKind::Rifleman], 9);
    EXPECT_GT(CampainDataScript::PlayerRecord().Upgrades._Intellegence.PurchasedOnNextRound, 0);
    for (const int index : {9, 24, 487})
        EXPECT_EQ(RegionsControllerScript::RegionsTR->Child(index).Position().z, 0) << index;
}

TEST_F(CampaignTutorial, CountsOnlyTheTapsThatARegionActsOn) {
    pupil.FollowTo(Texts::TapHighlightRegion);
    Node& region = *pupil.Target();
    // A drag of 15 pixels that starts on the region must not pass for a tap, so the message has to
    // stay.
    game.Drag(game.PixelOf(region), game.PixelOf(region) + Vec2{15, 0});
    EXPECT_EQ(pupil.Message(), Texts::TapHighlightRegion());

    // A second tap puts the panel away, and the arrow goes back to the region.
    game.Tap(region);
    game.Tap(region);
    EXPECT_EQ(pupil.Target(), &region);

    // A tap through the crews panel.
    const std::string startTransfer = Texts::InfoCrewsDataRegion() + Texts::TapHighlightRegion();
    // FollowTo takes the function of a single text, while this message is joined from two, so the
    // whole string is compared here.
    pupil.FollowUntil([&] { return pupil.Message() == startTransfer; });
    // Centring the view 14.5 units left of the region puts the region right of the middle, under
    // the panel. The tap must then leave the message as it was.
    LookAt(Vec2(region.Position()) - Vec2{14.5f, 0}, 9);
    game.Tap(region);
    EXPECT_EQ(pupil.Message(), startTransfer);
    pupil.Finish();
}

TEST_F(CampaignTutorial, GoesOnAfterAPauseAtAnyStep) {
    int pauses = 0;
    pupil.FollowTo(Texts::MoveCameraMessage);
    // Set only once the first message shows, so the steps before it are not disturbed.
    pupil.BeforeEachAct = [&] {
        game.Tap("PauseButton");
        // Where the tap opens no menu there is nothing to close. On the step that asks for a
        // pause, this tap may be the one asked for: the message then moves on to
        // InfoAboutRegionsCounter, and the menu has to stay open for it.
        if (!game.TryFind("PauseMenu/Continue") || pupil.Message() == Texts::InfoAboutRegionsCounter())
            return;
        ++pauses;
        game.Tap("PauseMenu/Planner");
        game.Tap("PauseMenu/Continue");
    };
    pupil.FollowTo(Texts::InfoAboutRegionsCounter);
    // Without this bound the test would pass even if the menu never opened, as the hook would
    // return early each time.
    EXPECT_GE(pauses, 15);
}

}  // namespace
}  // namespace parapet
