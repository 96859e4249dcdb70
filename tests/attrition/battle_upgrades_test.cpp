/*
 * Buys upgrades inside a running attrition battle and checks prices, labels and the effect on the
 * battle's buttons. The fixture's constructor begins the battle and leaves the upgrades window
 * open, so a test must close that window before it uses the crew buttons.
 */
#include <gtest/gtest.h>

#include "attrition/attrition_controller.hpp"
#include "battle/units/units_controller.hpp"
#include "campaign/upgrades/hexagon.hpp"
#include "state/battle_data.hpp"
#include "support/attrition_player.hpp"
#include "support/upgrade_buyer.hpp"

namespace parapet {
namespace {

class BattleUpgrades : public testing::Test {
protected:
    BattleUpgrades() {
        StartAttrition(game);
        game.Tap("Begin");
        OpenBattleUpgrades(game);
    }

    void Choose(std::string_view item, std::string_view button) {
        TapUpgrade(game, game.Find(item));
        game.Tap(button);
    }

    int BuyAll() {
        return BuyHexagons(game, 1000, [] { SetPlayersMoney(300); });
    }
    static int Money() { return AtrictionModeControllerScript::PlayerRecord().Money; }

    Driver game;
};

TEST_F(BattleUpgrades, ALinesEndOpensItsButtonsWhosePurchasesReachTheHud) {
    SetPlayersMoney(250);
    game.Tap("Start/StartButton");
    // The price is 300, and 250 leaves 50 missing. The two free purchases take nothing, so the
    // full 250 is there for the upgrade at 200, which leaves 50.
    EXPECT_TRUE(game.Shows("Not enough 50."));
    game.Tap("WatchAdForFree");
    EXPECT_FALSE(game.TryFind("RiflemanCost"));
    Choose("Rifleman/(0)", "WatchAdForFree");
    EXPECT_EQ(game.TextOf("RiflemanCost"), "Decrease cost by 5? \nPrice: 200\nCurrent value: 50");
    Choose("RiflemanCost", "Apply");
    EXPECT_EQ(game.TextOf("MoneyValueText"), "50");
    TapUpgrade(game, game.Find("RiflemanCost"));
    EXPECT_FALSE(game.TryFind("WindowUnlockSomething"));

    CloseBattleUpgrades(game);
    EXPECT_EQ(game.TextOf("AtrictionRiflemanCrewButton"), "45");
    OpenBattleUpgrades(game);
    EXPECT_TRUE(game.Shows("Hold the upgrade button to view upgrade stats."));
}

TEST_F(BattleUpgrades, TheHexagonsFormATreeWithNoShortCuts) {
    const auto hexagons = Scenes::Root().GetAll<UM_HexagonScript>();
    std::size_t contacts = 0;
    for (const UM_HexagonScript* hexagon : hexagons)
        contacts += Physics::Overlapping(*hexagon->Col, MaskOf(Layers::UMHexagonsColliders)).size();
    // Each contact is found from both of its hexagons, hence the division by two. A connected set
    // of 190 needs at least 189 contacts, and one more would close a loop. Counting alone doesn't
    // prove connection; buying all 190 in the next test shows that each can be reached.
    EXPECT_EQ(hexagons.size(), 190U);
    EXPECT_EQ(contacts / 2, 189U);
}

TEST_F(BattleUpgrades, EverythingCanBeBoughtAndUsed) {
    EXPECT_EQ(BuyAll(), 190);
    for (BuyableScript* item : game.Find("Content").GetAll<BuyableScript>()) {
        const Node* label = item->Self().TryFind("Text");
        if (!label)
            continue;
        EXPECT_TRUE(Physics::Overlapping(*item->Col, MaskOf(Layers::UMHexagonsColliders)).empty());
        const std::string before = label->Get<Label>().GetText();
        // With exactly the cost in hand, a balance of 0 afterwards shows that the stated cost was
        // charged.
        SetPlayersMoney(item->Cost);
        Choose(item->UpgradeName, "Apply");
        EXPECT_NE(label->Get<Label>().GetText(), before);
        EXPECT_EQ(Money(), 0) << item->UpgradeName;
    }
    CloseBattleUpgrades(game);
    EXPECT_EQ(game.TextOf("MortarButton"), "70");

    Time::SetScale(0);
    SetPlayersMoney(599);
    game.Tap("AddMineButton");
    EXPECT_EQ(AtrictionModeControllerScript::MinesData::ProducedMinesBySide[Side::Left], 1);
    // Fills the tank line so that the tap on the tank button must cost nothing. The mine takes 9
    // from 599, the refused tank leaves 590, and the sniper crew takes 45.
    while (UnitsControllerScript::IsTankLineAvaliable())
        UnitsControllerScript::AddCrewToScene(Side::Left, CrewKind::Tank);
    game.Tap("AtrictionTankCrewButton");
    EXPECT_EQ(Money(), 590);
    game.Tap("AtrictionSniperCrewButton");
    EXPECT_EQ(Money(), 545);
}

}  // namespace
}  // namespace parapet
