/*
 * Walks through the main menu's windows and checks what is kept between runs, where the back
 * buttons lead, how the rules answer a tap and a hold, and whether the backdrop fills a wide
 * screen. Tests that need an ordinary first start use the Menu fixture. The others make their own
 * Driver, for a data folder shared by two runs or for a 21:9 view.
 */
#include <algorithm>

#include "engine/files.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/input/input_controller.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "menu/menu_fixture.hpp"
#include "state/save_load.hpp"
#include "support/program_run.hpp"

namespace parapet {
namespace {

using Labels = MainMenuTexts::RulesTexts::LabelsInfos;

TEST(MenuAcrossRuns, RemembersTheLanguageAndTheSavedCounts) {
    const TemporaryFolder folder;
    const DriverOptions options{.DataFolder = folder.Path()};

    RunProgram(options, [&](Driver& game) {
        game.Start();
        EXPECT_TRUE(game.Shows("Single game"));
        EXPECT_TRUE(Files::Exists(folder.Path() + "/mainMenuSingleGameWindowData"));
        for (const char* path : {"SingleGameButton", "West", "Gas/UnlockButton"})
            game.Tap(path);
        game.Type("Officer/Right", "7");
        game.Type("Gas/Left", "3");
        game.Tap("SaveButton");
        EXPECT_TRUE(game.Shows("Saved!"));
        game.Wait(1.1f);
        EXPECT_FALSE(game.Shows("Saved!"));
        // Typed after the save, so the second run must still find 7. The language, by contrast, is
        // kept without the save button.
        game.Type("Officer/Right", "8");

        for (const char* path : {"BackButton", "ChangeLanguageButton"})
            game.Tap(path);
        EXPECT_TRUE(game.Shows(MainMenuTexts::WatchAdButton[Language::Russian]));
        game.Tap("QuitButton");
        EXPECT_TRUE(Application::QuitRequested());
    });

    RunProgram(options, [](Driver& game) {
        game.Start();
        EXPECT_TRUE(game.Shows(MainMenuTexts::CampainButton[Language::Russian]));
        game.Tap("SingleGameButton");
        // The counts were typed under West; they are not tied to a front, so East shows them too.
        game.Tap("East");
        EXPECT_EQ(game.TextOf("Officer/Right"), "7");
        EXPECT_EQ(game.TextOf("Gas/Left"), "3");
    });
}

TEST_F(Menu, OpensOnAFullDiskAndDoesNotClaimToHaveSaved) {
    // The fixture has already started the menu once, so the hook goes in before a second start,
    // which then has to open with file changes failing.
    Files::SetChangeHook([](std::string_view, const std::string&) { throw FileError("disk full"); });
    game.Start();
    Tap({"SingleGameButton", "West", "SaveButton"});
    EXPECT_FALSE(game.Shows("Saved!"));
}

TEST_F(Menu, EveryWindowLeadsBack) {
    Tap({"SingleGameButton", "BackButton"});
    // Each line has to end at the top menu, since the next one begins with a button there. Picking
    // a front adds a level to go back through for the endless battle, but not here.
    Tap({"SingleGameButton", "East", "BackButton"});
    Tap({"BattleOfAttrictionButton", "West", "BackButton", "BackButton"});
    Tap({"CampainButton", "West", "BackButton"});
    Tap({"CampainButton", "East", "NewButton", "BackButton", "BackButton"});
    EXPECT_TRUE(game.TryFind("QuitButton"));
    EXPECT_FALSE(game.TryFind("BackButton"));
}

TEST_F(Menu, TheRulesExplainAnItemThatIsHeld) {
    Tap({"RulesButton", "TurnRight", "TurnRight"});
    EXPECT_FALSE(game.TryFind("TurnRight"));
    // A tap brings up the general message; holding for 0.3 seconds brings up the item's own text.
    Tap({"RulesGasInfoButton"});
    EXPECT_EQ(game.TextOf("InfoWindow"), Labels::OnEnableMessage());
    game.Hold("RulesGasInfoButton", 0.3f);
    EXPECT_EQ(game.TextOf("InfoWindow"), Labels::GasInfo());

    Tap({"TurnLeft"});
    EXPECT_TRUE(game.Shows("Battle rules"));
    Tap({"BackButton"});
    EXPECT_TRUE(game.TryFind("QuitButton"));
    EXPECT_EQ(InputControllerScript::GetCurrentInputMaskIndex(), InputControllerScript::NormalMask);
}

TEST(RulesWindow, FitsAnyViewAndGivesAPauseMenuItsInputBack) {
    Driver game({.Aspect = 21.f / 9});
    game.Start([](Node& root) {
        root.Add("Camera", {65, 43}, -11).Attach<Camera>(30);
        root.Add("Input").Attach<InputControllerScript>();
    });
    // Set before the window is made, because this is the mask that closing it must bring back, not
    // NormalMask.
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::ModalMask);
    Prefabs::Make("Prefabs/Rules/Rules");

    const Rect covered = game.Find("BackgroundSpriteAndCollider").Get<Collider>().Bounds();
    EXPECT_LT(Distance(covered.Min, Camera::Main().View().Min), 0.01f);
    EXPECT_LT(Distance(covered.Max, Camera::Main().View().Max), 0.01f);
    game.Tap("BackButton");
    EXPECT_FALSE(game.TryFind("Rules"));
    EXPECT_EQ(InputControllerScript::GetCurrentInputMaskIndex(), InputControllerScript::ModalMask);
}

TEST(MenuBackdrop, CoversTheWidestViewHoweverFarItHasDrifted) {
    Driver game({.Aspect = 21.f / 9});
    game.Start();
    const Rect view = Camera::Main().View();
    // Tries 43 positions, from 0 to 294. A frame runs after each move so that the backdrop can
    // respond before it is measured.
    for (float drift = 0; drift < 300; drift += 7) {
        game.Find("Background").SetX(-drift);
        game.Frames();
        for (const char* layer : {"Background/Horizon", "Background/Ridge", "Background/Parapet"}) {
            for (float x : {view.Min.x, 0.f, view.Max.x}) {
                const auto isStripOver = [x](const SpriteRenderer* piece) {
                    const Rect bounds = piece->Bounds();
                    // Pieces 30 wide or less do not count, so a small sprite cannot hide a gap in
                    // the strips.
                    return bounds.Size().x > 30 && bounds.Min.x <= x && x <= bounds.Max.x;
                };
                ASSERT_TRUE(std::ranges::any_of(game.Find(layer).GetAll<SpriteRenderer>(), isStripOver))
                    << layer << drift;
            }
        }
    }
}

}  // namespace
}  // namespace parapet
