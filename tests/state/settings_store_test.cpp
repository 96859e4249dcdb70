/*
 * Saves settings through their public calls and checks where the files land, what is read when one
 * is missing or unreadable, and what survives a failed write. The fixture gives each test an empty
 * data folder, so the listings show just what that test wrote.
 */
#include "state/battle_settings.hpp"
#include "state/save_load.hpp"
#include "state/store_fixture.hpp"

namespace parapet {
namespace {

using SettingsStore = Store;
using Modes = BattleData::BattleModes;

TEST_F(SettingsStore, KeepsEachFileAtItsPath) {
    // Nothing is saved yet: the window data falls back to its defaults, while the gameplay values
    // report that there are none.
    EXPECT_EQ(SaveLoadScript::LoadMainMenuSingleGameWindowData(), SingleGameSaveData());
    EXPECT_FALSE(GameplayValues::Load());

    SaveLoadScript::SaveMainMenuData({1});
    SaveLoadScript::SaveMainMenuCampainWindowScript({{true, false}});
    SaveLoadScript::SaveMainMenuAttrictionWindowScript({});
    SaveLoadScript::SaveMainMenuSingleGameWindowScript({});
    GameplayValues::Save({0.25f, true});
    // Save takes no mode, so the current battle mode has to be set first. Load is told the mode.
    BattleData::SetBattleMode(Modes::Campain);
    GAME_SCENE_TimeSpeedValues::Save({1, 4});

    EXPECT_EQ(Files::List(Path("")),
              (std::vector<std::string>{"MM_AttrictionWindowData", "mainMenuCampainWindowData", "mainMenuData",
                                        "mainMenuSingleGameWindowData"}));
    EXPECT_TRUE(Files::Exists(Path("/GameSettings/GameSettings.vexags")));
    EXPECT_TRUE(Files::Exists(Path("/GameSettings/Campain/TimeSpeedSettings")));
    EXPECT_EQ(GAME_SCENE_TimeSpeedValues::Load(Modes::Campain), (std::vector<float>{1, 4}));
    EXPECT_FALSE(GAME_SCENE_TimeSpeedValues::Load(Modes::Single));
    EXPECT_FALSE(SaveLoadScript::LoadMainMenuAttrictionWindowSaveData().IsMediumEnabled);
}

TEST_F(SettingsStore, PutsAnUnreadableFileAsideAndUsesTheDefaults) {
    Files::Write(Path("/mainMenuData"), "rubbish");

    EXPECT_EQ(SaveLoadScript::LoadMainMenuData().LanguageIndex, 0);
    EXPECT_TRUE(Logged("Failed to deserialize data: "));
    SaveLoadScript::SaveMainMenuData({2});
    EXPECT_EQ(Contents("").at("mainMenuData.unreadable"), "rubbish");
}

TEST_F(SettingsStore, AFailedWriteKeepsTheOldFileAndSaysSo) {
    // Each pass fails one file operation later than the last. Once the number exceeds the
    // operations a save makes, nothing is thrown, the save succeeds and the loop ends.
    for (int operation = 0;; ++operation) {
        ASSERT_TRUE(SaveLoadScript::SaveMainMenuData({1}));
        AtOperation(operation, [] { throw FileError("disk full"); });
        const bool isSaved = SaveLoadScript::SaveMainMenuData({2});

        EXPECT_EQ(SaveLoadScript::LoadMainMenuData().LanguageIndex, isSaved ? 2 : 1);
        // One file means that the failed save left no partial file beside the old one.
        EXPECT_EQ(Files::List(Path("")).size(), 1u);
        if (isSaved)
            break;
    }
    EXPECT_TRUE(Logged("disk full"));
}

}  // namespace
}  // namespace parapet
