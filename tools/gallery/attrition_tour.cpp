/*
 * Walks through an attrition battle and its upgrade menu, taking a picture at each stage. Upgrades
 * are bought in two batches with pictures between them, and the tour ends back on the battle
 * screen to show what they have changed there.
 */
#include "campaign/hud/pan_zoom_camera.hpp"
#include "engine/graphics/camera.hpp"
#include "gallery/gallery.hpp"
#include "support/attrition_player.hpp"
#include "support/upgrade_buyer.hpp"

namespace parapet {
namespace {

void ShowMenuAt(const Node& node, float size) {
    // Needs a main camera that carries PanZoomCameraScript, so the menu has to be open first.
    Camera::Main().Self().Get<PanZoomCameraScript>().SetView(node.Position(), size);
}

const Tour kAttrition("attrition", Tour::AllLanguages, [](Driver& game, Album& album) {
    const auto refill = [] { SetPlayersMoney(1300); };
    StartAttrition(game);
    album.Shoot("attrition_intro");
    game.Tap("Begin");
    for (int crew = 0; crew < 3; ++crew) {
        game.Tap("AtrictionRiflemanCrewButton");
        game.Wait(4);
    }
    album.Shoot("attrition_hud");
    game.Tap("PauseButton");
    album.Shoot("attrition_pause");
    game.Tap("OpenUpgradeMenuButton");
    album.Shoot("attrition_menu_fresh");

    // The refill is handed over so that a purse of 1300 need not cover the whole batch.
    BuyHexagons(game, 70, refill);
    ShowMenuAt(game.Find("Machinegun/(6)"), 17);
    album.Shoot("attrition_menu_along");
    BuyHexagons(game, 120, refill);
    ShowMenuAt(game.Find("TankAccuracy"), 12.5f);
    album.Shoot("attrition_menu_tank");
    ShowMenuAt(game.Find("MortarDeltaTime"), 12.5f);
    album.Shoot("attrition_menu_supports");
    CloseBattleUpgrades(game);
    album.Shoot("attrition_hud_unlocked");
});

}  // namespace
}  // namespace parapet
