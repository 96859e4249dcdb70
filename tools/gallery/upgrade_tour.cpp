/*
 * Pictures the campaign's upgrade screen while it fills up. One upgrade is bought by hand to show
 * the question, and BuyHexagons then buys 48 and 49 more, with Refill as its callback for money
 * and the turn's allowance.
 */
#include "gallery/gallery.hpp"
#include "state/campaign_data.hpp"
#include "support/campaign_player.hpp"
#include "support/upgrade_buyer.hpp"

namespace parapet {
namespace {

void Refill() {
    // The money is set and not added to, so repeated refills do not pile up.
    CampainDataScript::PlayerRecord().Money = 4500;
    CampainDataScript::PlayerRecord().Upgrades.ResetCurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn();
}

const Tour kUpgrades("upgrades", Tour::AllLanguages, [](Driver& game, Album& album) {
    StartCampaign(game, Front::West, Side::Right);
    game.Tap("UpgradeMenuButton");
    album.Shoot("upgrades_fresh");
    game.Tap("UMH_UnlockIntellegenceScript");
    album.Shoot("upgrades_question");
    game.Tap("Apply");

    BuyHexagons(game, 48, Refill);
    LookAt(game.Find("UMH_MinesRScript").Position(), 15);
    album.Shoot("upgrades_half");
    BuyHexagons(game, 49, Refill);
    LookAt(game.Find("UMH_TankSpeed1Script").Position(), 15);
    album.Shoot("upgrades_complete");
});

}  // namespace
}  // namespace parapet
