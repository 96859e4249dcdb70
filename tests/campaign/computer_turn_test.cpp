/*
 * Checks the computer's turn on the campaign map: when its orders appear, when a turn is counted,
 * and that its supports are not granted again by reloading. The tests drive a whole campaign and
 * then read the regions and the bot's saved data. The player's own planner is tried here too, as
 * it also stages orders on the map.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/ai/bearing_regions.hpp"
#include "campaign/ai/campaign_bot.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/turn/end_turn.hpp"
#include "state/campaign_data.hpp"
#include "support/campaign_player.hpp"
#include "support/program_run.hpp"

namespace parapet {
namespace {

bool HasOrders(Side side) {
    return std::ranges::any_of(RegionsControllerScript::Regions, [side](const RegionData& region) {
        return region.Owner() == side && region.HasOrders();
    });
}

TEST(ComputerTurn, BeginsWithItsBearingRegionsAndCountsOnlyWhenThePlayerEndsIt) {
    Driver game;
    StartCampaign(game, Front::West, Side::Left);
    game.Frames(3);
    EXPECT_TRUE(HasOrders(Side::Right));
    // Starting the routine a second time by hand must neither order the player's regions about nor
    // count a turn.
    CampainPlayerBotScript::This->StartRoutine(CampainPlayerBotScript::StartTurnCoroutuine());
    game.Frames(3);
    EXPECT_FALSE(HasOrders(Side::Left));
    EXPECT_EQ(CampainDataScript::_BotDataForSave.BotTurnsCount, 0);

    // An empty battle scene stands in, so a battle that follows the turn's end does not play out.
    Scenes::Register("game", [](Node&) {});
    EndComputersTurn(game);
    EXPECT_EQ(CampainDataScript::_BotDataForSave.BotTurnsCount, 1);
    EXPECT_EQ(BearingRegionsOf(CampainDataScript::_BotDataForSave), (BearingRegions{492, 488, 474, 384, 386}));
}

TEST(ComputerTurn, GrantsItsSupportsOnceHoweverOftenItIsInterrupted) {
    const TemporaryFolder folder;
    RunProgram({.DataFolder = folder.Path()}, [](Driver& game) {
        StartCampaign(game, Front::West, Side::Right, Difficulty::Hard);
        CampainDataScript::_BotDataForSave.BotTurnsCount = 1;
        EndPlayersTurn(game);
        game.Frames(3);
    });
    // Each pass is a fresh run on the same folder. If loading granted the supports again, the
    // mortar value would climb past 5.
    for (int load = 0; load < 3; ++load) {
        RunProgram({.DataFolder = folder.Path()}, [](Driver& game) {
            LoadCampaign(game, Front::West);
            game.Frames(3);
            EXPECT_EQ(CampainDataScript::EnemyRecord().Upgrades.Mortar.CurrentValue, 5);
        });
    }
}

TEST(PlayersPlanner, StagesOrdersFromThePauseMenuInEitherMode) {
    Driver game;
    StartCampaign(game, Front::West, Side::Right);
    // The mode is switched and a region chosen first, so the planner has to work from that state
    // as well.
    game.Tap("ModeButton");
    TapRegion(game, 487);
    game.Tap("PauseButton");
    game.Tap("Planner");
    EXPECT_TRUE(HasOrders(Side::Right));
    EXPECT_EQ(CampainDataScript::PlayerRecord().Money, 4000);
}

}  // namespace
}  // namespace parapet
