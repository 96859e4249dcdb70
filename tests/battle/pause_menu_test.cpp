/*
 * Drives the battle's pause menu by tapping and typing at named controls, then reads the time
 * scale, the button texts and the battle data. The fixture starts a battle before each test, so
 * the menu is reached as a player would reach it. The last test runs the program twice over one
 * data folder to check which settings survive. Time::Scale is the shared state that nearly every
 * test turns on: 0 while a menu or window holds the game, and a speed level otherwise.
 */
#include "battle/hud/pause_menu.hpp"

#include <gmock/gmock.h>

#include <numeric>

#include "battle/field/all.hpp"
#include "battle/hud/draw_timer.hpp"
#include "battle/sound/audio_controller.hpp"
#include "foundation/ui/kit.hpp"
#include "support/battle_player.hpp"
#include "support/program_run.hpp"

namespace parapet {
namespace {

using testing::ElementsAre;

// Adds up all kinds, so a test can count purchases without knowing which kinds were given.
int PurchasedCrews() {
    const CrewCounts& crews = BattleData::PurchasedCrewsData::RemainingPurchasedInBattleCrewsCount[Side::Left];
    return std::accumulate(crews.begin(), crews.end(), 0);
}

class PauseMenuTest : public testing::Test {
protected:
    PauseMenuTest() { StartBattle(game, {}); }

    Driver game;
};

TEST_F(PauseMenuTest, TheSpeedButtonStepsThroughTheLevelsAndAPauseGoesBackToTheFirst) {
    // Three levels in a ring: the fourth tap is back at 1.5x.
    for (const auto& [text, scale] : {std::pair{"1.5x", 1.5f}, {"2x", 2}, {"1x", 1}, {"1.5x", 1.5f}}) {
        game.Tap("SpeedButton");
        EXPECT_EQ(game.TextOf("SpeedButton"), text);
        EXPECT_EQ(Time::Scale(), scale);
    }
    game.Tap("PauseButton");
    // Neither the speed button nor a second tap on the pause button may act while the menu is
    // open, so time stays at 0. Continue then returns to 1 and not to the 1.5 in force before the
    // pause.
    game.Tap("SpeedButton");
    game.Tap("PauseButton");
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("PauseMenu/Continue");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PauseMenuTest, TypedLevelsAreCappedAndEmptyOnesDropped) {
    game.Tap("PauseButton");
    // Levels above 2 are cut to 2 as they are typed.
    game.Type("Level0", "3");
    EXPECT_EQ(game.TextOf("Level0"), "2");
    // An empty field and a zero are both dropped, and the rest close up: 2 from the first field
    // and 0.5 from the fifth.
    game.Type("Level1", "");
    game.Type("Level2", "0");
    game.Type("Level4", "0.5");
    game.Tap("PauseMenu/Continue");
    EXPECT_THAT(GameScene_PauseMenuScript::TimeSpeedValues, ElementsAre(2, 0.5f));

    game.Tap("SpeedButton");
    game.Tap("PauseButton");
    // Both remaining fields are emptied, yet 0.5 stays in the list, so the speed button is never
    // left without a level.
    game.Type("Level0", "");
    game.Type("Level1", "");
    game.Tap("PauseMenu/Continue");
    EXPECT_THAT(GameScene_PauseMenuScript::TimeSpeedValues, ElementsAre(0.5f));
}

TEST_F(PauseMenuTest, ThePauseButtonLeavesTimeAloneThatAWindowHasStopped) {
    // Time is stopped here by something other than the menu. The pause button must not open the
    // menu then, as Continue would set time running again.
    Time::SetScale(0);
    game.Tap("PauseButton");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.TryFind("PauseMenu"));
}

TEST_F(PauseMenuTest, TheQuitWindowIsModalAndYesLosesTheBattle) {
    game.Tap("PauseButton");
    game.Tap("PauseMenu/Quit");
    // The quit window is open on top, so this tap must not reach the menu's Continue button.
    game.Tap("PauseMenu/Continue");
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("WindowQuitBattle/No");
    EXPECT_FALSE(game.TryFind("WindowQuitBattle"));

    game.Tap("PauseMenu/Quit");
    game.Tap("WindowQuitBattle/Yes");
    // Quitting hands the victory to the player's enemy; the menu closes but time stays stopped.
    EXPECT_EQ(BattleData::WhoIsWon, Country::German);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.TryFind("PauseMenu"));
}

TEST_F(PauseMenuTest, TheRulesOpenInFrontOfTheMenu) {
    game.Tap("PauseButton");
    game.Tap("PauseMenu/Rules");
    // A smaller z is nearer to the viewer. The rules also take the tap on Continue below, so time
    // remains at 0.
    EXPECT_LT(ALL::UI().Find("Rules").Position().z, game.Find("PauseMenu").Position().z);
    game.Tap("PauseMenu/Continue");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(PauseMenuTest, TheExtraCrewsButtonAndAVideoEachGiveThreeCrews) {
    game.Tap("PauseButton");
    // Ten taps at three crews each make 30, and none of them is a tank.
    for (int tap = 0; tap < 10; ++tap)
        game.Tap("ExtraCrews");
    EXPECT_EQ(PurchasedCrews(), 30);
    EXPECT_EQ(BattleData::PurchasedCrewsData::RemainingPurchasedInBattleCrewsCount[Side::Left][CrewKind::Tank],
              0);
    game.Tap("WatchAd");
    // The three crews from the video arrive some time after the tap, hence the wait.
    EXPECT_TRUE(game.WaitUntil([] { return PurchasedCrews() == 33; }));
}

TEST_F(PauseMenuTest, TheDrawTimerWarnsOfItsLastSecondsExceptDuringAPause) {
    const AudioSource& warning = DrawTimerScript::GO->Get<AudioSource>();
    // At 23.5 seconds the timer shows 6 and is silent; one second later it is red and the warning
    // sounds.
    game.Wait(23.5f);
    EXPECT_EQ(game.TextOf("DrawTimer"), "6");
    EXPECT_FALSE(warning.IsPlaying());
    game.Wait(1);
    EXPECT_EQ(game.Find("DrawTimer/Text").Get<Label>().GetColor(), kRed);
    EXPECT_TRUE(warning.IsPlaying());
    game.Tap("PauseButton");
    EXPECT_FALSE(warning.IsPlaying());
    game.Tap("PauseMenu/Continue");
    EXPECT_TRUE(warning.IsPlaying());
}

TEST_F(PauseMenuTest, ThePlainMenuStopsTimeAndResumesAtNormalSpeed) {
    Node& panel = ALL::UI().Add("Plain").SetActive(false).SetLayer(Layers::FreezeTimeInputColliders);
    ui::Button<MenuCloseButtonScript>(panel.Add("Close"), {3, 0}, {}, panel);
    ui::Button<MenuButtonScript>(ALL::UI().Add("Open").SetLayer(Layers::InputColliders), {-3, 0}, {}, panel);
    // Raises the speed first, so that the final 1 proves a reset to normal speed and not a return
    // to the earlier one.
    game.Tap("SpeedButton");
    game.Tap("Open");
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("Plain/Close");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(BattleSettings, RainWorksInTheFirstBattleAndIsKeptForTheNextRun) {
    // Declared outside both runs, because the second must find what the first one saved.
    const TemporaryFolder folder;
    // Looks the source up on each call, since the second run has its own.
    const auto rainGain = [] { return AudioControllerScript::RainAudioSource->Mix().Gain; };
    RunProgram({.DataFolder = folder.Path()}, [&](Driver& game) {
        StartBattle(game, {});
        EXPECT_FALSE(game.TryFind("Drop"));
        EXPECT_EQ(rainGain(), 0);
        game.Tap("PauseButton");
        game.Tap("EnableRain");
        EXPECT_TRUE(game.TryFind("Drop"));
        // Five steps down reach silence and stop the source altogether; the one step up gives the
        // 0.125 expected in the second run.
        for (int tap = 0; tap < 5; ++tap)
            game.Tap("RainVolume/Minus");
        EXPECT_FALSE(AudioControllerScript::RainAudioSource->IsPlaying());
        game.Tap("RainVolume/Plus");
        game.Type("Level0", "0.5");
        game.Tap("PauseMenu/Continue");
        // If a check has already failed, the test returns here and KillProgram is not reached.
        ASSERT_FALSE(testing::Test::HasFailure());
        KillProgram();
    });
    RunProgram({.DataFolder = folder.Path()}, [&](Driver& game) {
        StartBattle(game, {});
        EXPECT_TRUE(game.TryFind("Drop"));
        EXPECT_EQ(rainGain(), 0.125f);
        EXPECT_EQ(game.TextOf("SpeedButton"), "0.5x");
        // The saved 0.5x level is not used in attrition, which starts at 1x.
        StartBattle(game, {.Mode = BattleData::BattleModes::Atriction});
        EXPECT_EQ(game.TextOf("SpeedButton"), "1x");
    });
}

}  // namespace
}  // namespace parapet
