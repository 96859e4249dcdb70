/*
 * Checks that the campaign folder yields one whole save or none when saving is killed, fails or
 * meets damaged files. SaveTurn marks the data with a turn number, so a mix of two saves can be
 * told from either of them. ExpectOldOrNewAfterEveryKill repeats a change, killing it one file
 * operation later each time, and compares what Reopen finds. The game's data is static, so the
 * fixture fills it before the first save. The last tests follow the record that counts an
 * unfinished battle as lost.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "state/save_format.hpp"
#include "state/store_fixture.hpp"
#include "support/sample_campaign.hpp"

namespace parapet {
namespace {

const std::string kWest = "/Campains/West";

class CampaignStore : public Store {
protected:
    CampaignStore() {
        OpenSampleCampaign(Front::West);
        BattleData::SetBattleMode(BattleData::BattleModes::Campain);
        BattleData::SetDifficulty(Difficulty::Easy);
        BattleData::SetPlayerCountry(Country::Britian);
        BattleData::SetEnemyCountry(Country::German);
        BattleData::SetAttackerAndDefenders(Country::German, Country::Britian);
    }

    // Saves a campaign in which every file bears the mark of the turn. Odd turns end in a battle.
    bool SaveTurn(int turn) {
        CampainDataScript::PlayerRecord().Money = turn;
        CampainDataScript::_BotDataForSave.BotTurnsCount = turn;
        CampainDataScript::_PlayerBotDataForSave.IndexOfNorthBearingRegion = turn;
        BattleData::CrewsSides[CrewKind::Tank][Side::Left].Accuracy = static_cast<float>(turn);
        BattleData::SupportSides[SupportKind::Gas][Side::Left].Damage = turn;
        BattleData::TankSides[Side::Left].Armor = turn;
        BattleData::OfficerSides[Side::Left].CommandLevel = static_cast<float>(turn);
        BattleData::AssaultSides[Side::Left].GrenadeDamage = turn;
        BattleData::MinesSides[Side::Left].Damage = turn;
        regions.back().NumberOfMines = turn;
        // Going from turn 2 to 3 thus adds a battle to the save, and going from 3 to 4 takes it
        // away.
        const auto battle = turn % 2 ? std::optional(BattleQuitData::OfCurrentBattle()) : std::nullopt;
        return SaveLoadScript::SaveCampaign(regions, {.CrewsLosses = {{{turn}}}}, battle);
    }

    // What the next start of the game finds.
    auto Reopen() {
        // Asked before the files are read, so that anything it does to the folder counts in the
        // comparison. A campaign it refuses is returned as empty, the same as none.
        const bool isLoadable = SaveLoadScript::IsCampaignLoadable();
        return isLoadable ? Contents(kWest) : decltype(Contents(kWest))();
    }

    // Runs `work` in a process that dies at the given file operation. False if it finished first.
    static bool DiesDuring(int operation, const std::function<void()>& work) {
        // The child has its own copy of memory and shares the disk, so the parent's data is
        // unaffected by how far the work got.
        const pid_t child = fork();
        if (child == 0) {
            // _exit skips destructors, exit handlers and the flushing of buffers, much as a kill
            // would.
            AtOperation(operation, [] { _exit(1); });
            work();
            // Leaves at once; returning would let the child carry on with the rest of the test as
            // a second copy.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status != 0;
    }

    void ExpectOldOrNewAfterEveryKill(const std::function<void()>& prepare,
                                      const std::function<void()>& change) {
        prepare();
        const auto before = Reopen();
        change();
        const auto after = Reopen();
        // If the two states were equal, the comparisons below would prove nothing.
        ASSERT_NE(before, after);

        int olds = 0;
        int news = 0;
        // No upper bound is needed: once the number lies past the last operation, the child
        // finishes and the loop ends. The old state is prepared again each time, as the previous
        // child may have changed the folder.
        for (int operation = 0;; ++operation) {
            prepare();
            if (!DiesDuring(operation, change))
                break;
            const auto found = Reopen();
            ASSERT_TRUE(found == before || found == after) << "a mix after operation " << operation;
            ++(found == before ? olds : news);
        }
        // Both outcomes must occur; if all kills left the old state, none would have come after
        // the switch to the new one.
        EXPECT_GT(olds, 0);
        EXPECT_GT(news, 0);
    }

    RegionRecords regions = SampleRegions(Front::West);
};

TEST_F(CampaignStore, ReadsBackWhatWasSaved) {
    EXPECT_FALSE(SaveLoadScript::IsCampaignLoadable());
    ASSERT_TRUE(SaveTurn(3));
    EXPECT_EQ(Files::List(Path(kWest)),
              (std::vector<std::string>{"CampainStatsData.vexacsd", "battleexit", "botData", "bq",
                                        "campainData", "campain_assaultsData", "campain_crewscharactsdata",
                                        "campain_minesData", "campain_officersData", "campain_supportdata",
                                        "campain_tankcharactsdata", "playerBotData", "regdata.vexard"}));

    const auto opponent = CampainDataScript::_BotDataForSave;
    // Memory is cleared so that the values compared below have to come from the files.
    BattleData::Reset();
    CampainDataScript::Reset();
    ASSERT_TRUE(SaveLoadScript::IsCampaignLoadable());
    CampainDataScript::LoadOrInitCampainData();
    BattleData::LoadOrInitDataForCampain();
    EXPECT_EQ(CampainDataScript::_BotDataForSave, opponent);
    EXPECT_EQ(CampainDataScript::_CampainDataForSave[Side::Left].Money, 3);
    EXPECT_EQ(BattleData::MinesSides[Side::Left].Damage, 3);
    EXPECT_TRUE(SaveLoadScript::LoadRegionData() == regions);
    EXPECT_TRUE(BattleQuitData::IsExistsBattleExitFile());

    CampainDataScript::InitCurrentCampainName(Front::East);
    EXPECT_FALSE(SaveLoadScript::LoadCampainStats());
}

TEST_F(CampaignStore, AKillDuringTheFirstSaveLeavesNothingOrAll) {
    ExpectOldOrNewAfterEveryKill(SaveLoadScript::ResetCampaignFolder, [&] { SaveTurn(0); });
}

TEST_F(CampaignStore, AKillBeforeABattleLeavesNoMix) {
    ExpectOldOrNewAfterEveryKill([&] { SaveTurn(2); }, [&] { SaveTurn(3); });
}

TEST_F(CampaignStore, AKillWhileSettlingABattleLeavesNoMix) {
    ExpectOldOrNewAfterEveryKill([&] { SaveTurn(3); }, [&] { SaveTurn(4); });
}

TEST_F(CampaignStore, AKillWhileStartingAfreshLeavesNoPartOfTheOldCampaign) {
    ExpectOldOrNewAfterEveryKill([&] { SaveTurn(2); }, SaveLoadScript::ResetCampaignFolder);
}

TEST_F(CampaignStore, TheResultOfASaveSaysWhichStateIsOnDisk) {
    SaveTurn(3);
    const auto after = Reopen();
    for (int operation = 0;; ++operation) {
        SaveTurn(2);
        const auto before = Contents(kWest);
        // Stays false once the number lies past the last operation, which ends the loop.
        bool hasFailed = false;
        AtOperation(operation, [&] {
            hasFailed = true;
            throw FileError("disk full");
        });
        const bool isSaved = SaveTurn(3);
        if (!hasFailed)
            break;
        // The save may succeed or fail when an operation fails, but its answer must match the
        // disk: true goes with turn 3 and false with turn 2.
        ASSERT_TRUE(Reopen() == (isSaved ? after : before)) << "operation " << operation;
    }
}

TEST_F(CampaignStore, ADamagedCampaignIsNeitherOpenedNorTouched) {
    SaveTurn(3);
    for (const auto& [name, bytes] : Contents(kWest)) {
        if (bytes.empty())
            continue;
        const std::string path = Path(kWest + "/" + name);
        Files::Write(path, bytes.substr(0, bytes.size() / 2));
        const auto damaged = Contents(kWest);

        EXPECT_FALSE(SaveLoadScript::IsCampaignLoadable()) << name;
        EXPECT_FALSE(SaveTurn(4));
        EXPECT_TRUE(Contents(kWest) == damaged) << name;
        // Put back so that one file at a time is damaged and all are whole after the loop.
        Files::Write(path, bytes);
    }
    EXPECT_TRUE(SaveLoadScript::IsCampaignLoadable());
    Files::Remove(Path(kWest + "/botData"));
    EXPECT_FALSE(SaveLoadScript::IsCampaignLoadable());
}

TEST_F(CampaignStore, RegionsMustFitTheFront) {
    SaveTurn(2);
    // With indexes counted from 0, this is one past the last region.
    regions.front().ConnectedRegionsIndexes.push_back(RegionCountOf(Front::West));
    EXPECT_FALSE(SaveTurn(4));
    EXPECT_EQ(SaveLoadScript::LoadBotData().BotTurnsCount, 2);

    // Well formed, but with the regions of the other front.
    Files::Write(Path(kWest + "/regdata.vexard"), Encode(SampleRegions(Front::East)));
    EXPECT_FALSE(SaveLoadScript::IsCampaignLoadable());
}

TEST_F(CampaignStore, TheQuitRecordIsADefeatUntilTheBattleEnds) {
    BattleData::FORCAMPAINMODE_ChangeAttOfDefCrewsCount_BeforeBattle({5}, BattleRole::Defenders);
    SaveTurn(1);
    // Britian is the player and the battle has not been fought yet, so the record already names
    // the enemy as the winner.
    EXPECT_EQ(BattleQuitData::LoadBattleQuitData()->WhoIsWon, Country::German);

    for (int sent = 0; sent < 4; ++sent)
        BattleData::NewCrewCreated(Side::Left, CrewKind::Rifleman);
    BattleData::PlusCrewsLossesValue(Side::Left, CrewKind::Rifleman, 1);
    BattleData::SetNumberOfSupports(SupportKind::Gas, Side::Right, 6);
    BattleData::BattleEnded(Country::Britian);

    const BattleQuitData record = BattleQuitData::LoadBattleQuitData().value();
    EXPECT_EQ(record.WhoIsWon, Country::Britian);
    // Five riflemen were available and one fell: the 1 never sent and 3 of the 4 sent make 4.
    EXPECT_EQ(record.RemainingCrewsCount_AtDefIndexSorting_[BattleRole::Defenders][CrewKind::Rifleman], 4);
    EXPECT_EQ(CampainDataScript::EnemyRecord().Upgrades._Gas.CurrentValue, 6);
    EXPECT_TRUE(BattleQuitData::IsExistsBattleExitFile());
}

TEST_F(CampaignStore, RemovingAFlagOrRecordThatIsNotThereLeavesAMarker) {
    BattleQuitData::CreateFlagBattleExitFile();
    BattleQuitData::DeleteFlagBattleExitFile();
    EXPECT_TRUE(Files::List(Path(kWest)).empty());

    // The first removal found its file and left no mark; these two find nothing and leave
    // errorFlag0 and errorFlag2.
    BattleQuitData::DeleteFlagBattleExitFile();
    BattleQuitData::DeleteBattleQuitData();
    EXPECT_EQ(Files::List(Path(kWest)), (std::vector<std::string>{"errorFlag0", "errorFlag2"}));
    EXPECT_TRUE(Logged("errorWest"));
}

}  // namespace
}  // namespace parapet
