/*
 * Plays the upgrade menu through taps, drags and scrolls and checks what is sold, what is hidden
 * and what a purchase changes. Helpers open the menu as Germany, pick a hexagon and answer its
 * window, and top up money and the turn's allowance so that long series of purchases can go on.
 * Results are read from the player's campaign record, from the battle data derived from it and
 * from the scene. Some tests run whole programs through RunProgram, and the last uses two that
 * share one data folder.
 */
#include "campaign/upgrades/upgrade_menu.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/upgrades/hexagon.hpp"
#include "engine/graphics/camera.hpp"
#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"
#include "support/attrition_player.hpp"
#include "support/campaign_player.hpp"
#include "support/program_run.hpp"
#include "support/upgrade_buyer.hpp"

namespace parapet {
namespace {

void OpenMenuAsGermany(Driver& game) {
    StartCampaign(game, Front::West, Side::Right);
    game.Tap("UpgradeMenuButton");
}

int CountOnSale() {
    return std::ranges::count_if(Scenes::Root().GetAll<UM_HexagonScript>(), &UM_HexagonScript::IsOnSale);
}

// The hexagon has to be on sale, so that tapping it opens the window that holds the button.
void Choose(Driver& game, std::string_view hexagon, std::string_view button) {
    TapUpgrade(game, game.Find(hexagon));
    game.Tap(button);
}

// Restores both things a purchase uses up, money and the turn's allowance, so that buying can go
// on without playing turns in between.
void Refill() {
    CampainDataScript::PlayerRecord().Money = 1500;
    CampainDataScript::PlayerRecord().Upgrades.ResetCurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn();
}

TEST(UpgradeMenu, SellsTwoUpgradesAndTwoVideosATurn) {
    Driver game;
    OpenMenuAsGermany(game);
    EXPECT_EQ(CountOnSale(), 1);
    game.Tap("UMH_UnlockIntellegenceScript");
    EXPECT_EQ(game.TextOf("WindowUnlockSomething/Message"), "Unlock intellegence? It costs 1000.");
    // The close button is tapped while the window is still open. It must not take the menu away,
    // since Apply is tapped next and still has to work.
    game.Tap("UpgradeMenuCloseButton");
    game.Tap("Apply");
    EXPECT_EQ(game.TextOf("UpgradeMenuMoneyValue"), "3000");
    EXPECT_TRUE(game.Shows("Upgrades available in the current turn: 1"));
    EXPECT_EQ(CountOnSale(), 6);

    // Aborting costs neither money nor one of the two upgrades, which is why the same hexagon can
    // be bought right afterwards.
    Choose(game, "UMH_IntellegenceLScript", "Abort");
    Choose(game, "UMH_IntellegenceLScript", "Apply");
    TapUpgrade(game, game.Find("UMH_AssaultRScript"));
    EXPECT_TRUE(game.Shows("Not enough upgrade points in current turn"));
    EXPECT_FALSE(game.TryFind("Apply"));
    // With the paid upgrades used up, a video still buys the hexagon whose window is open. The
    // next line spends the second video.
    game.Tap("WatchAdForFree");
    Choose(game, "UMH_UnlockAssaultScript", "WatchAdForFree");
    EXPECT_TRUE(CampainDataScript::PlayerRecord().Upgrades.Assault.IsUnlocked);
    // The unlock got by video holds in the campaign, yet the crew stays disabled in the data of
    // the single game.
    EXPECT_FALSE(SaveLoadScript::LoadMainMenuSingleGameWindowData().CrewsEnabled[CrewKind::Assault]);
    // Only the two paid upgrades were charged, 1000 each from 4000; the videos left the money
    // alone.
    EXPECT_EQ(CampainDataScript::PlayerRecord().Money, 2000);

    CampainDataScript::PlayerRecord().Money = 640;
    TapUpgrade(game, game.Find("UMH_AssaultLScript"));
    // The message names the missing sum: 1000 less 640 is 360. No video is offered either, because
    // both have been watched.
    EXPECT_TRUE(game.Shows("Not enough 360."));
    EXPECT_FALSE(game.TryFind("WatchAdForFree"));
}

// The campaign's menu and the endless battle's, new and after their first purchase.
TEST(UpgradeMenu, AHexagonNotOnSaleLeavesNoTraceOfWhatItIs) {
    struct Menu {
        const char* Name;
        std::function<void(Driver&)> Open;
        std::function<void()> Refill;
    };
    const Menu menus[] = {
        {"campaign", OpenMenuAsGermany, Refill},
        {"endless battle",
         [](Driver& game) {
             StartAttrition(game);
             game.Tap("Begin");
             OpenBattleUpgrades(game);
         },
         [] { SetPlayersMoney(300); }},
    };
    for (const Menu& menu : menus) {
        SCOPED_TRACE(menu.Name);
        RunProgram({}, [&menu](Driver& game) {
            menu.Open(game);
            EXPECT_EQ(CountOnSale(), 1);
            for (const int bought : {0, 1}) {
                // The first pass buys nothing and so inspects the new menu, the second inspects it
                // after one purchase.
                ASSERT_EQ(BuyHexagons(game, bought, menu.Refill), bought);
                EXPECT_FALSE(game.TryFind("Socket/Hint"));
                for (const UM_HexagonScript* hexagon : Scenes::Root().GetAll<UM_HexagonScript>()) {
                    if (!hexagon->IsOnSale() && !hexagon->IsBought()) {
                        // Being neither on sale nor bought, the hexagon must be fully transparent,
                        // or its picture would give it away.
                        EXPECT_EQ(hexagon->Self().Get<SpriteRenderer>().GetColor().A, 0)
                            << hexagon->Self().Path();
                    }
                }
                // A socket with a child would also betray which hexagon belongs there.
                for (const Node* socket : game.Find("Sockets").Children())
                    EXPECT_EQ(socket->ChildCount(), 0) << socket->Path();
            }
        });
    }
}

TEST(UpgradeMenu, ADragBuysNothingAndClosingGivesTheMapItsViewBack) {
    Driver game;
    StartCampaign(game, Front::West, Side::Right);
    // Taken before the menu opens, since the menu uses the same main camera and this is the view
    // that closing must bring back.
    const Rect mapView = Camera::Main().View();
    game.Tap("UpgradeMenuButton");
    const Vec2 hexagon = game.PixelOf("UMH_UnlockIntellegenceScript");
    // The press starts on a hexagon that is on sale, so only the 30 pixels of movement keep it
    // from counting as a tap.
    game.Drag(hexagon, hexagon + Vec2{30, 0});
    EXPECT_FALSE(game.TryFind("WindowUnlockSomething"));
    game.Scroll(20);
    // Scrolling far out stops at 15 inside the menu. After closing, the same gesture reaches 30,
    // which shows that the map's own zoom range is back too.
    EXPECT_EQ(Camera::Main().Size(), 15);

    game.Tap("UpgradeMenuCloseButton");
    EXPECT_EQ(Camera::Main().View().Max, mapView.Max);
    game.Scroll(100);
    EXPECT_EQ(Camera::Main().Size(), 30);
}

TEST(UpgradeMenu, EveryHexagonCanBeReachedAndChangesSomething) {
    Driver game;
    OpenMenuAsGermany(game);
    // The button data and the turn's allowance are blanked because buying changes them anyway;
    // left in, they would hide a hexagon without any effect. The tuple holds copies, so the
    // earlier snapshot does not change with the live data.
    const auto snapshot = [] {
        auto upgrades = CampainDataScript::PlayerRecord().Upgrades;
        upgrades._UpgradeMenuButtonsData = {};
        upgrades.CurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn = 0;
        return std::tuple(upgrades, BattleData::CrewsSides, BattleData::SupportSides, BattleData::TankSides,
                          BattleData::MinesSides);
    };
    // After 98 purchases nothing is left on sale. An upgrade out of reach would make BuyHexagons
    // return 0 and stop the loop early.
    for (int bought = 0; bought < 98; ++bought) {
        const auto before = snapshot();
        ASSERT_EQ(BuyHexagons(game, 1, Refill), 1);
        EXPECT_TRUE(snapshot() != before) << "purchase " << bought;
    }
    EXPECT_EQ(CountOnSale(), 0);

    const auto& upgrades = CampainDataScript::PlayerRecord().Upgrades;
    EXPECT_EQ(upgrades._RegionsData.PlussedMoneyPerMove, 19);
    EXPECT_EQ(
        (std::array{upgrades._Mines.Cost, upgrades._Intellegence.Cost, upgrades.Assault.Cost,
                    upgrades.Machinegun.Cost, upgrades.Sniper.Cost, upgrades._Tanks.Cost, upgrades._Gas.Cost}),
        (std::array{1, 9, 20, 14, 42, 700, 180}));
    // These values are fractions reached through floating-point arithmetic, hence the small
    // tolerance.
    EXPECT_NEAR(BattleData::CrewsSides[CrewKind::Tank][Side::Right].Speed, 1.145, 1e-4);
    EXPECT_NEAR(BattleData::TankSides[Side::Right].CannonShootSpeed, 3.65, 1e-4);
    // Germany's purchases must leave the other side's tank at its default.
    EXPECT_EQ(BattleData::TankSides[Side::Left], kDefaultTank);
    EXPECT_TRUE(SaveLoadScript::LoadMainMenuSingleGameWindowData().MinesEnabled);
}

TEST(UpgradeMenu, ABoughtStatisticSurvivesClosingTheGame) {
    // The folder is created outside both runs and outlives them, so the second program finds what
    // the first one saved.
    const TemporaryFolder folder;
    RunProgram({.DataFolder = folder.Path()}, [](Driver& game) {
        OpenMenuAsGermany(game);
        Choose(game, "UMH_UnlockIntellegenceScript", "Apply");
        Choose(game, "UMH_IntellegenceRScript", "Apply");
        // The two paid upgrades of this turn are gone by now, so the third has to come from a
        // video.
        Choose(game, "UMH_MortarLScript", "WatchAdForFree");
    });
    RunProgram({.DataFolder = folder.Path()}, [](Driver& game) {
        LoadCampaign(game, Front::West);
        // Read before the menu is opened, so loading alone must have carried the upgrade into the
        // battle data.
        EXPECT_EQ(BattleData::GetSupportData(Side::Right, SupportKind::Mortar).Damage, 210);
        game.Tap("UpgradeMenuButton");
        EXPECT_TRUE(game.Find("UMH_MortarLScript").Get<UM_HexagonScript>().IsBought());
    });
}

}  // namespace
}  // namespace parapet
