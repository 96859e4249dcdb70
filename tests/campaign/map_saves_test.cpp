/*
 * Checks what a campaign on disk looks like after the program is closed, killed or sent through a
 * battle. Each step is a separate run of the program on one temporary folder: NewCampaign starts
 * the campaign, and Reload opens what the run before left behind. Battles are not played, as their
 * scene is empty and the tests write the result into BattleData themselves. The order of the runs
 * matters, because a later one sees only what the earlier ones saved.
 */
#include <gtest/gtest.h>

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/turn/end_game_controller.hpp"
#include "campaign/turn/turn_change.hpp"
#include "engine/files.hpp"
#include "engine/graphics/camera.hpp"
#include "foundation/scene_manager.hpp"
#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"
#include "support/campaign_player.hpp"
#include "support/program_run.hpp"

namespace parapet {
namespace {

using enum CrewKind;

constexpr int kOpeningMoney = 4000;
constexpr int kGermanIncome = 3490;

RegionData& Region(int index) {
    return RegionsControllerScript::Regions[index];
}

int Money() {
    return CampainDataScript::PlayerRecord().Money;
}

// These tests decide each battle themselves.
void LeaveTheBattlefieldEmpty() {
    // Overrides the battle scene with one that builds nothing, so no unit can change the result.
    // Each run does this anew before its campaign starts.
    Scenes::Register(SceneManagerScript::GameSceneName, [](Node&) {});
}

// Runs of the program on one data folder, with the player as Germany in the West.
class MapSaves : public testing::Test {
protected:
    using Play = std::function<void(Driver&)>;

    // Returns false when the run was ended by KillProgram, which KillAtEachFileOperation relies
    // on.
    bool NewCampaign(const Play& play, Difficulty difficulty = Difficulty::Easy) {
        return RunProgram({.DataFolder = folder_.Path()}, [&](Driver& game) {
            LeaveTheBattlefieldEmpty();
            StartCampaign(game, Front::West, Side::Right, difficulty);
            play(game);
        });
    }

    bool Reload(const Play& play) {
        return RunProgram({.DataFolder = folder_.Path()}, [&](Driver& game) {
            LeaveTheBattlefieldEmpty();
            LoadCampaign(game, Front::West);
            play(game);
        });
    }

    // 487 sends its three riflemen and its officer against 380.
    static void StartBattle(Driver& game) {
        GiveOrder(game, 487, 380);
        EndPlayersTurn(game);
    }

    static void WinLosingOneRifleman() {
        // The battle is told of all three crews and then of one loss, so two riflemen should come
        // home to the map.
        for (int crew = 0; crew < 3; ++crew)
            BattleData::NewCrewCreated(Side::Right, Rifleman);
        BattleData::PlusCrewsLossesValue(Side::Right, Rifleman, 1);
        BattleData::BattleEnded(Country::German);
    }

    // The figures are exact so that a result applied twice shows up: 3 - 1 = 2 riflemen in 380,
    // one loss in the statistics and 4000 + 3490 + 10 = 7500 in money. No battle exit data may be
    // left over, or the next load could find it again.
    static void ExpectWonOnce(Driver&) {
        EXPECT_EQ(Region(380).MyCountry, Country::German);
        EXPECT_EQ(Region(380).CrewData, (CrewCounts{2, 0, 0, 0, 1}));
        EXPECT_EQ(Region(487).CrewData, CrewCounts{});
        EXPECT_EQ(EndGameCampainController::Statistics.CrewsLosses[Side::Right], CrewCounts{1});
        EXPECT_EQ(Money(), kOpeningMoney + kGermanIncome + 10);
        EXPECT_FALSE(IsPlayersTurn());
        EXPECT_FALSE(BattleQuitData::IsExistsBattleExitFile());
        EXPECT_FALSE(BattleQuitData::LoadBattleQuitData());
    }

    // Whether or not the turn's save got through, the next run finds a whole campaign that goes on.
    void KillAtEachFileOperation(int from, int to) {
        bool wasKilled = true;
        // Each pass kills the program one file operation later than the last. The loop ends with
        // the first turn that has fewer operations than that and so runs through.
        for (int operation = 0; wasKilled; ++operation) {
            wasKilled = !NewCampaign([&](Driver& game) {
                GiveOrder(game, from, to);
                // The hook counts down in its own copy: at operation 2 two changes pass and the
                // third kills. It is set after the order, so only the end of the turn is hit.
                Files::SetChangeHook([left = operation](std::string_view, const std::string&) mutable {
                    if (left-- == 0)
                        KillProgram();
                });
                EndPlayersTurn(game);
                Files::SetChangeHook({});
            });
            Reload([&](Driver& game) {
                // For a move between own regions this depends on the turn alone. For an attack the
                // target must also have been taken, or the officer is still expected at home.
                const bool hasMoved = !IsPlayersTurn() && Region(to).Owner() == Side::Right;
                EXPECT_EQ(Money(), kOpeningMoney + (IsPlayersTurn() ? 0 : kGermanIncome)) << operation;
                EXPECT_EQ(Region(from).CrewData[Officer], hasMoved ? 0 : 1) << operation;
                // A turn that was not saved is played again, so both cases go on to end the
                // computer's turn.
                if (IsPlayersTurn())
                    EndPlayersTurn(game);
                EndComputersTurn(game);
            });
        }
    }

private:
    TemporaryFolder folder_;
};

TEST_F(MapSaves, ATurnWithoutBattleSurvivesAKill) {
    NewCampaign([](Driver& game) {
        EXPECT_EQ(game.TextOf("TopPanel/Money"), "4000");
        EXPECT_EQ(game.TextOf("646/Rifleman"), "6");
        TapRegion(game, 646);
        game.Tap("DefencesPanel/AddButton");
        // The half step keeps the slider clear of a rounding edge: 29.5 of 93 steps is cut to 29,
        // shown as 0.29 and priced at 58$, or 2$ a step.
        game.Slide("DefencesWindow/Trenches/Slider", 29.5f / 93);
        EXPECT_EQ(game.TextOf("DefencesWindow/Trenches/Knob"), "0.29");
        EXPECT_EQ(game.TextOf("DefencesWindow/Trenches/Price"), "58$");
        game.Tap("DefencesWindow/Ok");
        GiveOrder(game, 475, 489);
        EndPlayersTurn(game);
        // Killed directly after the turn ends, so everything checked below must already be on
        // disk.
        KillProgram();
    });
    Reload([](Driver& game) {
        EXPECT_EQ(Money(), kOpeningMoney - 58 + kGermanIncome);
        // The 0.29 bought here comes on top of the 0.07 already there.
        EXPECT_EQ(game.TextOf("646/TrenchesCounter"), "0.36");
        EXPECT_EQ(game.TextOf("489/Rifleman"), "4");
        EXPECT_FALSE(IsPlayersTurn());
    });
}

TEST_F(MapSaves, QuittingAndClosingKeepPurchasesAndDropStagedOrders) {
    const auto reconnoitre = [](Driver& game, int region) {
        TapRegion(game, region);
        TapRegion(game, region);
    };
    NewCampaign([&](Driver& game) {
        reconnoitre(game, 380);
        GiveOrder(game, 487, 380);
        game.Tap("PauseButton");
        EXPECT_TRUE(game.Shows("August 1914"));
        game.Tap("PauseMenu/Quit");
        KillProgram();
    });
    Reload([&](Driver& game) {
        // The order was only staged and is gone, while the point spent on reconnaissance stays
        // spent.
        EXPECT_FALSE(Region(380).IsInvaded());
        reconnoitre(game, 10);
    });
    // Two reconnaissances in two different runs leave 13 of 15 points.
    Reload([](Driver& game) { EXPECT_EQ(game.TextOf("TopPanel/Intellegence/Value"), "13"); });
}

TEST_F(MapSaves, TheOpeningShowsNextTurnsPurchasesInFull) {
    NewCampaign([](Driver& game) {
        CampainDataScript::PlayerRecord().Upgrades._Marks.PurchasedOnNextRound = 1500;
        // Losing the focus saves the campaign, so the kill that follows costs nothing.
        game.LoseFocus();
        KillProgram();
    });
    Reload([](Driver& game) {
        EXPECT_EQ(game.TextOf("TopPanel/Marks/NextRound"), "+1500");
        game.Tap("BuyButton");
        game.Slide("PurchaseWindow/Marks/Slider", 1);
        game.Tap("PurchaseWindow/Ok");
        // Once something is bought the sum is shortened, and the hundreds are cut off.
        EXPECT_EQ(game.TextOf("TopPanel/Marks/NextRound"), "+1k");
    });
}

TEST_F(MapSaves, TheComputersPlannedTurnIsNotSaved) {
    NewCampaign([](Driver& game) {
        EndPlayersTurn(game);
        game.Wait(0.2f);
        // Fails on any change to a campaign file from here on. Losing the focus and quitting both
        // save in the player's turn, so they are the ones tried.
        Files::SetChangeHook([](std::string_view, const std::string& path) {
            EXPECT_EQ(path.find("Campains"), std::string::npos);
        });
        game.LoseFocus();
        game.RegainFocus();
        game.Tap("PauseButton");
        game.Tap("PauseMenu/Quit");
    });
}

TEST_F(MapSaves, AWonBattleIsAppliedOnce) {
    NewCampaign([](Driver& game) {
        StartBattle(game);
        EXPECT_EQ(SceneManagerScript::GetCurrentScene(), SceneManagerScript::GameSceneName);
        EXPECT_EQ(BattleData::FieldLengthAsNumberOfFieldPrefabs, 4);
        EXPECT_EQ(BattleData::PlayerSide(), Side::Right);
        WinLosingOneRifleman();
        game.Start(SceneManagerScript::CampainSceneName);
        ExpectWonOnce(game);
    });
    // Loading once more must not apply the battle a second time.
    Reload(ExpectWonOnce);
}

TEST_F(MapSaves, ClosingAtTheResultsKeepsTheWin) {
    NewCampaign([](Driver& game) {
        StartBattle(game);
        WinLosingOneRifleman();
    });
    // The first of these runs brings the result to the map, as the program closed before returning
    // there. The second finds it already applied.
    Reload(ExpectWonOnce);
    Reload(ExpectWonOnce);
}

TEST_F(MapSaves, AKillInTheBattleLosesItOnce) {
    NewCampaign([](Driver& game) {
        StartBattle(game);
        KillProgram();
    });
    for (int run = 0; run < 2; ++run) {
        Reload([](Driver&) {
            EXPECT_EQ(Region(380).MyCountry, Country::Britian);
            // The turn's income is paid once, although the lost battle is met again on loading.
            EXPECT_EQ(Money(), kOpeningMoney + kGermanIncome);
            EXPECT_FALSE(IsPlayersTurn());
        });
    }
}

TEST_F(MapSaves, AKillAtAnyFileOperationOfAQuietTurnLeavesAWholeCampaign) {
    KillAtEachFileOperation(475, 489);
}

TEST_F(MapSaves, AKillAtAnyFileOperationOfAnAttackLeavesAWholeCampaign) {
    KillAtEachFileOperation(487, 380);
}

TEST_F(MapSaves, ALoadedTutorialStartsAfresh) {
    // Changes money and crews so that a tutorial resumed from its save could be told from a new
    // one.
    const auto spend = [](Driver&) {
        CampainDataScript::PlayerRecord().Money = 1;
        Region(487).CrewData = {};
    };
    NewCampaign(spend, Difficulty::Tutorial);
    Reload([](Driver&) {
        EXPECT_TRUE(RegionsControllerScript::IsTutorial() && IsPlayersTurn());
        EXPECT_EQ(CampainDataScript::PlayerRegionTag, RegionTag::Country2);
        EXPECT_EQ(Money(), kOpeningMoney);
        EXPECT_EQ(Region(487).CrewData[Rifleman], 3);
    });
}

TEST_F(MapSaves, ATutorialSavesNoStatistics) {
    NewCampaign(
        [](Driver& game) {
            game.LoseFocus();
            const std::string folder = Files::DataFolder() + "/Campains/West/";
            // The regions are saved as usual, which proves that a save took place at all.
            EXPECT_TRUE(Files::Exists(folder + "regdata.vexard"));
            EXPECT_FALSE(Files::Exists(folder + "CampainStatsData.vexacsd"));
        },
        Difficulty::Tutorial);
}

TEST_F(MapSaves, ACampaignDamagedDuringABattleReturnsToTheMenuUntouched) {
    NewCampaign([](Driver& game) {
        StartBattle(game);
        WinLosingOneRifleman();
        const std::string regions = Files::DataFolder() + "/Campains/West/regdata.vexard";
        Files::Write(regions, "rubbish");
        SceneManagerScript::LoadScene(SceneManagerScript::CampainSceneName);
        game.Frames(3);
        EXPECT_EQ(SceneManagerScript::GetCurrentScene(), SceneManagerScript::MainMenuSceneName);
        // The damaged file must not be overwritten on the way to the menu.
        EXPECT_EQ(Files::Read(regions, 100), "rubbish");
    });
}

TEST_F(MapSaves, AWonCampaignShowsItsWindowAndTheNextOneTakesInput) {
    // Hands over regions in index order until the side holds the wanted number. Regions it already
    // owns do not raise the count, so the loop passes over them.
    const auto holdRegions = [](int count) {
        for (int index = 0; CountRegions(RegionsControllerScript::Regions)[Side::Right] < count; ++index)
            Region(index).MyCountry = Country::German;
    };
    NewCampaign([&](Driver&) { holdRegions(510); });
    Reload([&](Driver& game) {
        // 510 regions are not yet enough. The 511th is added after this check, so the window is
        // due in the next run.
        EXPECT_FALSE(game.TryFind("WindowCampainEndedStats"));
        holdRegions(511);
    });
    Reload([](Driver& game) {
        EXPECT_TRUE(game.Shows("The German Empire has won! Campaign stats:"));
        game.Tap("Hide");
        // With the window hidden the map must take a drag again.
        game.Drag({600, 400}, {700, 400});
        EXPECT_LT(Camera::Main().Position().x, 0);
        game.Tap("WindowCampainEndedStats/Ok");
        ASSERT_EQ(SceneManagerScript::GetCurrentScene(), SceneManagerScript::MainMenuSceneName);

        StartCampaign(game, Front::West, Side::Right);
        TapRegion(game, 487);
        // Input blocked by the old window would leave this tap without effect.
        EXPECT_TRUE(CampainUIScript::ChoosedRegion);
    });
}

}  // namespace

}  // namespace parapet
