/*
 * Shows the longest console report on one screen after another, from the menu to the upgrades.
 * Each picture goes through Album::Shoot, which throws if the report has no room there, so the
 * tour is a check of the layout as well as a set of pictures.
 */
#include "foundation/adverts/console.hpp"
#include "gallery/gallery.hpp"
#include "support/attrition_player.hpp"
#include "support/battle_player.hpp"
#include "support/campaign_player.hpp"

namespace parapet {
namespace {

// The console at its fullest on the screens with the most controls.
void ShootWithReport(Driver& game, Album& album, const std::string& name) {
    ConsoleScript::Log(LongestConsoleReport());
    // Lets the logged text reach the screen before it is shot.
    game.Frames();
    album.Shoot(name);
}

const Tour kConsole("console", Tour::AllLanguagesAndWide, [](Driver& game, Album& album) {
    game.Start();
    ShootWithReport(game, album, "console_menu");
    game.Tap("SingleGameButton");
    game.Tap("West");
    ShootWithReport(game, album, "console_custom_battle");

    StartBattle(game, {.PlayerCrews = {4, 2, 1, 1, 1, 1}, .PlayerSupports = {3, 2, 1, 1}});
    ShootWithReport(game, album, "console_battle");
    game.Tap("PauseButton");
    ShootWithReport(game, album, "console_pause");

    StartCampaign(game, Front::West, Side::Right);
    TapRegion(game, 489);
    ShootWithReport(game, album, "console_map");
    // Region 489 is still chosen when the upgrade menu opens, since nothing puts it away in
    // between.
    game.Tap("UpgradeMenuButton");
    ShootWithReport(game, album, "console_upgrades");

    StartAttrition(game);
    game.Tap("Begin");
    ShootWithReport(game, album, "console_endless");
    OpenBattleUpgrades(game);
    ShootWithReport(game, album, "console_endless_upgrades");
});

}  // namespace
}  // namespace parapet
