/*
 * Carries a campaign from the map into a real battle and back again. The orders or the computer's
 * turn lead to the battle scene, riflemen fight it out, and the results window returns to the map,
 * where ownership, losses and the turn are checked. The battle scene is not replaced here, so
 * these tests depend on how the fight really ends.
 */
#include <gtest/gtest.h>

#include "campaign/map/regions_controller.hpp"
#include "campaign/turn/end_game_controller.hpp"
#include "campaign/turn/turn_change.hpp"
#include "foundation/scene_manager.hpp"
#include "state/battle_data.hpp"
#include "support/campaign_player.hpp"

namespace parapet {
namespace {

// Sends in riflemen as fast as they come, then leaves by the results window.
void FightWithRiflemen(Driver& game) {
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_EQ(SceneManagerScript::GetCurrentScene(), SceneManagerScript::GameSceneName);
    // The limit of 300 rounds keeps an undecided battle from looping forever.
    for (int second = 0; second < 300 && BattleData::WhoIsWon == Country::None; ++second) {
        game.Tap("RiflemanButton");
        game.Wait(1);
    }
    ASSERT_TRUE(game.WaitUntil([&] { return game.TryFind("WindowBattleEndedStats"); }));
    game.Tap("WindowBattleEndedStats/Ok");
    game.Frames();
    ASSERT_EQ(SceneManagerScript::GetCurrentScene(), SceneManagerScript::CampainSceneName);
}

int RiflemenOf(Side side) {
    int riflemen = 0;
    for (const RegionData& region : RegionsControllerScript::Regions)
        riflemen += region.Owner() == side ? region.CrewData[CrewKind::Rifleman] : 0;
    return riflemen;
}

TEST(MapAndBattle, AnAttackIsFoughtOutAndItsLossesComeBackToTheMap) {
    Driver game;
    StartCampaign(game, Front::West, Side::Right);
    // Counted before any order is given, so the later difference can be held against the recorded
    // losses.
    const int riflemenBefore = RiflemenOf(Side::Right);
    GiveOrder(game, 487, 380);
    GiveOrder(game, 489, 380);
    EndPlayersTurn(game);
    FightWithRiflemen(game);

    EXPECT_EQ(RegionsControllerScript::Regions[380].MyCountry, Country::German);
    EXPECT_EQ(riflemenBefore - RiflemenOf(Side::Right),
              EndGameCampainController::Statistics.CrewsLosses[Side::Right][CrewKind::Rifleman]);
    EXPECT_FALSE(BattleQuitData::IsExistsBattleExitFile());
    EXPECT_FALSE(IsPlayersTurn());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(MapAndBattle, ThePlayerMovesAgainAfterDefendingAgainstTheComputer) {
    Driver game;
    StartCampaign(game, Front::West, Side::Left);
    EndComputersTurn(game);
    FightWithRiflemen(game);
    EXPECT_TRUE(IsPlayersTurn());
    // The question appears only if the map takes input again after the battle.
    game.Tap("EndRoundButton");
    EXPECT_TRUE(game.Shows("End turn?"));
}

}  // namespace

}  // namespace parapet
