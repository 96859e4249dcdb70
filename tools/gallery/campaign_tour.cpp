/*
 * Photographs the campaign: its windows and orders, both maps at several sizes, a front crowded
 * with orders, and the end of a campaign. The tours tap the controls as a player would, but also
 * write crews, mines, owners and statistics straight into static state. Within a tour the steps
 * build on each other, since the orders given and windows left open carry over to the next
 * picture.
 */
#include "campaign/hud/campaign_camera.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/turn/end_game_controller.hpp"
#include "foundation/scene_manager.hpp"
#include "gallery/gallery.hpp"
#include "state/campaign_data.hpp"
#include "support/campaign_player.hpp"

namespace parapet {
namespace {

void ShowOrders(Driver& game, Album& album) {
    // The first tap chooses the region that sends and the second the one that receives, so the
    // order of each pair matters. An attack and a transfer are given in the same way and confirmed
    // in the same window.
    TapRegion(game, 487);
    album.Shoot("map_chosen");
    TapRegion(game, 380);
    album.Shoot("map_attack");
    game.Tap("TransferWindow/Ok");
    TapRegion(game, 475);
    TapRegion(game, 489);
    album.Shoot("map_transfer");
    game.Tap("TransferWindow/Ok");

    TapRegion(game, 489);
    game.Tap("DefencesPanel/AddButton");
    game.Slide("Trenches/Slider", 0.3f);
    album.Shoot("map_defences");
    game.Tap("DefencesWindow/Ok");
    TapRegion(game, 380);
    TapRegion(game, 380);
    TapRegion(game, 487);
    game.Tap("MarksPanel/Red");
    album.Shoot("map_orders");
}

void ShowProduction(Driver& game, Album& album) {
    // The mode is not switched back, so the steps that follow in the same tour still run in it.
    game.Tap("ModeButton");
    game.Tap("AddCrewsButton");
    game.Tap("Rifleman/Build");
    album.Shoot("map_build_centre");
    game.Tap("CraftMode_WindowBuildPotencialCrew/Build");
    game.Slide("CraftWindow/Rifleman/Slider", 0.7f);
    album.Shoot("map_craft");
    game.Tap("CraftWindow/Ok");
    TapRegion(game, 487);
    album.Shoot("map_craft_mode");
}

const Tour kWindows("map_windows", Tour::AllLanguagesAndWide, [](Driver& game, Album& album) {
    StartCampaign(game, Front::West, Side::Right);
    album.Shoot("map_west");
    game.Tap("BuyButton");
    game.Slide("PurchaseWindow/Marks/Slider", 0.03f);
    album.Shoot("map_purchases");
    game.Tap("PurchaseWindow/Ok");
    game.Tap("EndRoundButton");
    album.Shoot("map_end_turn");
    game.Tap("WindowEndTurn/No");

    // Written after the opening pictures, which show the untouched campaign, and before BeginTurn,
    // so that the turn begins with these values. ShowOrders and ShowProduction then work on them.
    CampainDataScript::PlayerRecord().Upgrades._Marks.CurrentValue = 3;
    RegionsControllerScript::Regions[489].NumberOfMines = 12;
    RegionsControllerScript::Regions[648].CrewData = {6, 0, 3, 0, 1, 1};
    RegionsControllerScript::Regions[392].CrewData = {10};
    RegionsControllerScript::BeginTurn(0);
    ShowOrders(game, album);
    ShowProduction(game, album);
    game.Tap("PauseButton");
    album.Shoot("map_pause");
    game.Tap("PauseMenu/Rules");
    album.Shoot("map_rules");
});

// The whole sheet is more than a player can see at once; it is here to judge the scenery by.
void ShowAtlas(Driver& game, Album& album, const std::string& name, Vec2 coast, Vec2 centre, float wholeSize) {
    game.Wait(0.5f);
    album.Shoot(name + "_opening");
    // Moves the camera and lets frames pass before the shot, so that the picture is taken from the
    // new view.
    const auto shoot = [&](const char* view, Vec2 position, float size) {
        LookAt(position, size);
        game.Frames();
        album.Shoot(name + view);
    };
    // The near and far pictures share one point and differ only in size, 9 against 30, so the same
    // coast can be compared at both.
    shoot("_near", coast, 9);
    shoot("_far", coast, 30);
    shoot("_whole", centre, wholeSize);
}

const Tour kWest("atlas_west", Tour::AllLanguages, [](Driver& game, Album& album) {
    StartCampaign(game, Front::West, Side::Left);
    ShowAtlas(game, album, "atlas_west", {-18, 24}, {11.5f, -5}, 90);
});

const Tour kEast("atlas_east", Tour::AllLanguages, [](Driver& game, Album& album) {
    StartCampaign(game, Front::East, Side::Right);
    // Each map needs its own centre and size to fit whole: 112 here against 90 for the West.
    ShowAtlas(game, album, "atlas_east", {122, -48}, {71, 11}, 112);
});

// Arrows both ways across crowded counters, as far in and as far out as the wheel goes.
const Tour kEastOrders("map_orders_east", Tour::EnglishOnly, [](Driver& game, Album& album) {
    StartCampaign(game, Front::East, Side::Right);
    // GiveOrdersAcrossTheFront runs first, as part of this argument: it gives the orders and
    // returns the index of the region to look at.
    LookAt(RegionsControllerScript::RegionsTR->Child(GiveOrdersAcrossTheFront(game)).Position(),
           CampainCameraScript::DefaultCameraSize);
    // Scrolling down by 100 brings the map nearer, and by 100 up takes it away. The amount is
    // large so that the camera reaches its limit.
    game.Scroll(-100);
    album.Shoot("map_orders_east_near");
    game.Scroll(100);
    album.Shoot("map_orders_east_far");
});

const Tour kEnded("map_ended", Tour::AllLanguages, [](Driver& game, Album& album) {
    StartCampaign(game, Front::West, Side::Right);
    // Hands regions 0 to 199 to Germany, so the map must have at least 200.
    for (int index = 0; index < 200; ++index)
        RegionsControllerScript::Regions[index].MyCountry = Country::German;
    EndGameCampainController::Statistics = {
        .CrewsLosses = {{{412, 96, 120, 31, 88, 7}, {368, 140, 75, 52, 61, 4}}},
        .CrewsProduced = {{{455, 120, 133, 40, 90, 8}, {520, 188, 96, 70, 84, 9}}},
        .SupportsSpended = {{{34, 51}, {12, 26}, {3, 9}, {5, 2}}},
        .CrewsRetreatLosses = {{{58, 14, 9, 6, 11, 1}, {7, 2}}}};
    // Comes after the changes above and before Start, which opens the campaign scene anew; an
    // owner changed after this line might be missing from the pictures.
    RegionsControllerScript::Save();
    game.Start(SceneManagerScript::CampainSceneName);
    album.Shoot("map_ended");
    game.Tap("Hide");
    album.Shoot("map_ended_hidden");
});

}  // namespace

}  // namespace parapet
