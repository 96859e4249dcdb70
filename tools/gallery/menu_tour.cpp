/*
 * Walks through the menus and pictures each stop. The first tour shares one running game among
 * three helpers, and ShowCustomBattle and ShowNewGames must leave the main menu open for the one
 * that follows. ShowRules comes last and stays on its page. The second tour only shifts the
 * background and pictures three parts of it.
 */
#include "engine/files.hpp"
#include "gallery/gallery.hpp"

namespace parapet {
namespace {

void Unlock(Driver& game, const std::string& path) {
    game.Tap(path);
    game.Frames(2);
}

void ShowCustomBattle(Driver& game, Album& album) {
    game.Tap("SingleGameButton");
    album.Shoot("menu_fronts");
    game.Tap("West");
    album.Shoot("menu_custom_fresh");

    game.Tap("BackButton");
    game.Tap("SingleGameButton");
    game.Tap("East");
    game.Tap("Arrow");
    // Mortar and NumberOfMines are typed into further down, so their rows have to be unlocked
    // before that.
    for (const char* row : {"Machinegun", "Tank", "Mortar", "Gas", "NumberOfMines"})
        Unlock(game, std::string(row) + "/UnlockButton");
    game.Type("Rifleman/Left", "12");
    game.Type("Rifleman/Right", "9999");
    game.Type("Mortar/Right", "3");
    game.TapAt(game.PixelOf("PointEnd") - Vec2{120, 0});
    game.Type("NumberOfTrenches/Field", "5");
    game.Type("NumberOfMines/Field", "250");
    game.Tap("Hard");
    game.Tap("SaveButton");
    album.Shoot("menu_custom_filled");
    game.Tap("Button_ActivateTrenchesSliders");
    game.Wait(1);
    album.Shoot("menu_custom_trenches");
    game.Tap("Officer/Left");
    album.Shoot("menu_custom_keyboard");
    // The keyboard that the Officer field opened is closed first, and then BackButton leads to the
    // main menu for ShowNewGames.
    game.Tap("Enter");
    game.Tap("BackButton");
}

void ShowNewGames(Driver& game, Album& album) {
    // An empty folder is enough to pass for a campaign already begun. It must exist before West is
    // tapped, so that the choice between new and load and the question after NewButton come up.
    Files::CreateFolder(Files::DataFolder() + "/Campains/West");
    game.Tap("CampainButton");
    game.Tap("West");
    album.Shoot("menu_campaign_new_or_load");
    game.Tap("NewButton");
    album.Shoot("menu_campaign_question");
    game.Tap("Yes");
    Unlock(game, "UnlockButtons/Medium");
    album.Shoot("menu_campaign_new");
    // Two steps back are needed from here, where ShowCustomBattle needs only one.
    game.Tap("BackButton");
    game.Tap("BackButton");

    game.Tap("BattleOfAttrictionButton");
    game.Tap("East");
    album.Shoot("menu_endless");
    game.Tap("BackButton");
    game.Tap("BackButton");
}

void ShowRules(Driver& game, Album& album) {
    game.Tap("RulesButton");
    album.Shoot("menu_rules_campaign");
    game.Tap("TurnRight");
    album.Shoot("menu_rules_battle");
    game.Tap("TurnRight");
    game.Hold("RulesTankInfoButton", 0.3f);
    album.Shoot("menu_rules_labels");
}

const Tour kMenu("menu", Tour::AllLanguagesAndWide, [](Driver& game, Album& album) {
    game.Start();
    game.Wait(2);
    album.Shoot("menu_title");
    ShowCustomBattle(game, album);
    ShowNewGames(game, album);
    ShowRules(game, album);
});

const Tour kPanorama("menu_panorama", Tour::EnglishOnly, [](Driver& game, Album& album) {
    game.Start();
    for (int view = 0; view < 3; ++view) {
        // The three views put the background at x = 0, -32 and -64.
        game.Find("Background").SetX(-32 * static_cast<float>(view));
        game.Wait(1);
        album.Shoot("menu_panorama_" + ToText(view));
    }
});

}  // namespace
}  // namespace parapet
