/*
 * Plays a battle from the menu to the results window and back, then launches a custom battle that
 * must show no trace of the first. BattleData and the time scale are shared by both battles, so
 * leftovers would show there. The three tests differ in how the first battle goes: fought out,
 * quit from the pause menu, or an endless one quit after five seconds.
 */
#include <gtest/gtest.h>

#include "engine/scripts/time.hpp"
#include "foundation/scene_manager.hpp"
#include "menu/menu_fixture.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

// The menu with the real battle behind it.
class MenuAndBattle : public testing::Test {
protected:
    MenuAndBattle() { game.Start(); }

    void Tap(std::initializer_list<std::string_view> paths) { TapInTurn(game, paths); }

    void FightToTheEnd() {
        // The cap of 300 rounds keeps a battle that nobody wins from looping for ever.
        for (int second = 0; second < 300 && BattleData::WhoIsWon == Country::None; ++second) {
            game.Tap("RiflemanButton");
            game.Wait(1);
        }
    }

    void LeaveByTheResults() {
        ASSERT_TRUE(game.WaitUntil([this] { return game.TryFind("WindowBattleEndedStats"); }));
        Tap({"WindowBattleEndedStats/Ok"});
    }

    // Launches a battle with nothing typed but officers, and expects nothing else in it.
    void ExpectAFreshBattleFromTheMenu() {
        ASSERT_EQ(SceneManagerScript::GetCurrentScene(), SceneManagerScript::MainMenuSceneName);
        // Pausing sets the scale to 0, so quitting from the pause menu has to bring it back to 1.
        EXPECT_EQ(Time::Scale(), 1);
        Tap({"SingleGameButton", "West"});
        game.Type("Officer/Left", "2");
        game.Type("Officer/Right", "50");
        Tap({"LaunchBattleButton"});

        ASSERT_EQ(SceneManagerScript::GetCurrentScene(), SceneManagerScript::GameSceneName);
        // The earlier battle was eastern with the sides swapped by Arrow; Britian shows that
        // neither choice was kept.
        EXPECT_EQ(BattleData::PlayerCountry, Country::Britian);
        EXPECT_EQ(BattleData::WhoIsWon, Country::None);
        EXPECT_EQ(BattleData::ReserveOf(Side::Left), (CrewCounts{0, 0, 0, 0, 2}));
        EXPECT_EQ(BattleData::ReserveOf(Side::Right)[CrewKind::Rifleman], 0);
        EXPECT_EQ(BattleData::CrewsLossesCount_LayerSorting_, BySide<CrewCounts>{});
        EXPECT_EQ(BattleData::NumberOfSupportsInBattle, SupportCounts{});
        EXPECT_EQ(BattleData::NumberOfMinesBeforeBattle, 0);
        EXPECT_TRUE(BattleData::TrenchesCoordinatesProportionalFrom0To1.empty());
    }

    void LaunchAnEasternBattle() {
        Tap({"SingleGameButton", "East", "Arrow", "Mortar/UnlockButton", "NumberOfMines/UnlockButton"});
        // Riflemen, mortars, mines and a trench are all things the fresh battle expects to be
        // absent, so a count that carried over would be noticed.
        game.Type("Rifleman/Left", "1");
        game.Type("Rifleman/Right", "6");
        game.Type("Mortar/Right", "3");
        game.Type("NumberOfMines/Field", "5");
        game.Type("NumberOfTrenches/Field", "1");
        Tap({"LaunchBattleButton"});
    }

    Driver game;
};

TEST_F(MenuAndBattle, ABattleFoughtOutLeavesNothingToTheNext) {
    LaunchAnEasternBattle();
    FightToTheEnd();
    LeaveByTheResults();
    ExpectAFreshBattleFromTheMenu();
}

TEST_F(MenuAndBattle, ThePauseMenuShowsTheRulesAndQuitsWithoutATrace) {
    LaunchAnEasternBattle();
    Tap({"RiflemanButton", "PauseButton", "PauseMenu/Rules", "TurnRight"});
    EXPECT_TRUE(game.Shows("Battle rules"));
    Tap({"BackButton"});
    EXPECT_FALSE(game.Shows("Battle rules"));
    // Closing the rules returns to the pause menu, so time has to stay stopped.
    EXPECT_EQ(Time::Scale(), 0);

    Tap({"PauseMenu/Quit", "Yes"});
    LeaveByTheResults();
    ExpectAFreshBattleFromTheMenu();
}

TEST_F(MenuAndBattle, AnEndlessBattleLeavesNothingToACustomOne) {
    Tap({"BattleOfAttrictionButton", "East", "Arrow", "StartButton", "Begin", "AtrictionRiflemanCrewButton"});
    game.Wait(5);
    Tap({"PauseButton", "PauseMenu/Quit", "Yes"});
    LeaveByTheResults();
    ExpectAFreshBattleFromTheMenu();
}

}  // namespace
}  // namespace parapet
