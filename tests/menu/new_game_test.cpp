/*
 * Checks how the campaign and endless battle windows load a saved game or start a new one. Several
 * tests first put a campaign on disk with SaveCampaign, which then clears the one in memory, so
 * later values come from the file or from taps. They check both the scene that opens and the files
 * that remain, since a new campaign may start only once the old one is deleted.
 */
#include "engine/files.hpp"
#include "menu/menu_fixture.hpp"
#include "state/attrition_records.hpp"
#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"
#include "support/sample_campaign.hpp"

namespace parapet {
namespace {

class NewGame : public Menu {
protected:
    // A western campaign on Hard, played as the Entente and left during the opponent's turn.
    static void SaveCampaign() {
        OpenSampleCampaign(Front::West);
        CampainDataScript::_BotDataForSave.DifficultyLevel = Difficulty::Hard;
        // The nullopt says that no battle is under way. Reset has to come after the save, or the
        // Hard just set would be lost.
        ASSERT_TRUE(SaveLoadScript::SaveCampaign(SampleRegions(Front::West), {}, std::nullopt));
        CampainDataScript::Reset();
    }
};

TEST_F(NewGame, LoadOpensTheSavedCampaignWhateverWasPickedMeanwhile) {
    SaveCampaign();
    // East has no saved campaign, so the first LoadButton leaves the menu open. Tutorial is picked
    // for a new game and must not replace the saved Hard.
    Tap({"CampainButton", "East", "LoadButton", "NewButton", "Tutorial", "BackButton", "West", "LoadButton"});

    EXPECT_EQ(Scenes::Current(), "CampainHexagons");
    EXPECT_EQ(CampainDataScript::CurrentCampainName, Front::West);
    EXPECT_EQ(CampainDataScript::_BotDataForSave.DifficultyLevel, Difficulty::Hard);
    EXPECT_EQ(CampainDataScript::PlayerRegionTag, RegionTag::Country1);
    EXPECT_EQ(CampainDataScript::AttackersTag, RegionTag::Country2);
}

TEST_F(NewGame, ADamagedCampaignCannotBeLoaded) {
    SaveCampaign();
    Files::Write(Files::DataFolder() + "/Campains/West/regdata.vexard", "rubbish");
    Tap({"CampainButton", "West", "LoadButton"});
    EXPECT_EQ(Scenes::Current(), "MainMenu");
}

TEST_F(NewGame, ASavedCampaignGoesOnlyAfterYesAndStart) {
    SaveCampaign();
    // With a campaign on disk NewButton asks first. LoadButton and BackButton do nothing while the
    // question is open, so No is still there to tap.
    Tap({"CampainButton", "West", "NewButton", "LoadButton", "BackButton", "No"});
    EXPECT_EQ(Scenes::Current(), "MainMenu");
    Tap({"NewButton", "Yes", "Arrow", "Tutorial"});
    // Yes alone deletes nothing; the folder is emptied when StartButton is tapped.
    EXPECT_TRUE(SaveLoadScript::IsCampaignLoadable());

    Tap({"StartButton"});
    EXPECT_EQ(Scenes::Current(), "CampainHexagons");
    EXPECT_TRUE(Files::List(Files::DataFolder() + "/Campains/West").empty());
    EXPECT_EQ(CampainDataScript::_BotDataForSave.DifficultyLevel, Difficulty::Tutorial);
    EXPECT_EQ(CampainDataScript::PlayerRegionTag, RegionTag::Country2);
    EXPECT_EQ(CampainDataScript::EnemyRegionTag, RegionTag::Country1);
}

TEST_F(NewGame, DoesNotStartOverACampaignThatCannotBeDeleted) {
    SaveCampaign();
    // The hook goes in after SaveCampaign, which has to write. From here on the deletion fails,
    // and the start must stop with the old campaign intact.
    Files::SetChangeHook([](std::string_view, const std::string&) { throw FileError("read-only disk"); });
    Tap({"CampainButton", "West", "NewButton", "Yes", "StartButton"});
    EXPECT_EQ(Scenes::Current(), "MainMenu");
    EXPECT_TRUE(SaveLoadScript::IsCampaignLoadable());
}

TEST_F(NewGame, EachWindowKeepsItsOwnUnlocks) {
    Tap({"CampainButton", "West", "NewButton", "UnlockButtons/Medium", "Difficulty/Buttons/Medium"});
    EXPECT_EQ(CampainDataScript::_BotDataForSave.DifficultyLevel, Difficulty::Medium);
    EXPECT_EQ(SaveLoadScript::LoadMainMenuCampainWindowSaveData(), (DifficultyUnlocks{true, false}));

    Tap({"BackButton", "BackButton", "BattleOfAttrictionButton", "West"});
    // The endless battle window still offers Medium for unlocking, so the unlock saved by the
    // campaign window is not shared.
    EXPECT_TRUE(game.TryFind("UnlockButtons/Medium"));
    EXPECT_FALSE(game.TryFind("Difficulty/Buttons/Medium"));
}

TEST_F(NewGame, AnEndlessBattleStartsAfresh) {
    // Stands for an earlier endless battle: the start must put 200 in place of the 5 and clear the
    // saved files.
    AtrictionModeData::_DataForSave[Side::Left].Money = 5;
    AtrictionModeData::SaveData();
    Tap({"BattleOfAttrictionButton", "East", "Arrow", "UnlockButtons/Hard", "Difficulty/Buttons/Hard",
         "StartButton"});

    EXPECT_EQ(Scenes::Current(), "game");
    EXPECT_EQ(BattleData::BattleMode, BattleData::BattleModes::Atriction);
    EXPECT_EQ(BattleData::CurrentDifficulty, BattleData::GameSceneDifficultyLevel::Hard);
    EXPECT_EQ(BattleData::PlayerSide(), Side::Right);
    EXPECT_EQ(BattleData::EnemyCountry, Country::Russian);
    EXPECT_EQ(BattleData::NumberOfSupportsInBattle[SupportKind::Gas][Side::Left], 999);
    EXPECT_EQ(BattleData::TrenchesCoordinatesProportionalFrom0To1, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(AtrictionModeData::_DataForSave[Side::Left].Money, 200);
    EXPECT_TRUE(Files::List(AtrictionModeData::Directory()).empty());
}

}  // namespace
}  // namespace parapet
