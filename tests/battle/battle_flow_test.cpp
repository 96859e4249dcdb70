/*
 * Runs whole battles from setup to the results window and checks who wins, what the buttons and
 * results show and what is saved. StartBattle sets up and opens a battle in one call; tests that
 * must change data in between use SetUpBattle and then Start. The outcome is kept in static
 * BattleData, which the checks read directly. The last test plays seeded battles to the end and
 * compares them as whole Outcome values.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/field/all.hpp"
#include "battle/hud/debug_widgets.hpp"
#include "battle/infantry/human_crew.hpp"
#include "battle/units/units_controller.hpp"
#include "engine/random.hpp"
#include "foundation/scene_manager.hpp"
#include "foundation/ui/kit.hpp"
#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"
#include "support/battle_player.hpp"
#include "support/sample_campaign.hpp"

namespace parapet {
namespace {

std::string TitleOfResults(Driver& game, float limit) {
    // Running out of time gives a sentence instead of a title, so the caller's comparison fails
    // with a readable reason.
    if (!game.WaitUntil([&] { return game.TryFind("WindowBattleEndedStats") != nullptr; }, limit))
        return "The battle has not ended";
    return game.TextOf("WindowBattleEndedStats/Title");
}

TEST(Battle, WithNoCrewsTheDefendersWinAfterThirtySeconds) {
    Driver game;
    StartBattle(game, {.Player = Country::Russian});
    game.Wait(29.8f);
    EXPECT_FALSE(ALL::HasEnded());
    EXPECT_EQ(TitleOfResults(game, 1), "The Central Powers won battle! Battle stats:");
    EXPECT_EQ(Time::Scale(), 0);
    for (CrewKind kind : kCrewKinds)
        EXPECT_EQ(game.TextOf("WindowBattleEndedStats/" + std::string(NameOf(kind)) + "/Left"), "0");

    // The battle is already decided, so a second call with another winner must change nothing.
    ALL::BattleEnded(Country::Russian, 0);
    EXPECT_EQ(BattleData::WhoIsWon, Country::German);
    game.Tap("WindowBattleEndedStats/Ok");
    game.Frames(2);
    EXPECT_EQ(Scenes::Current(), SceneManagerScript::MainMenuSceneName);
    EXPECT_EQ(BattleData::WhoIsWon, Country::None);
}

void CrossTheFieldUnopposed(Country player, Country enemy, std::string_view title) {
    Driver game;
    StartBattle(game, {.Player = player, .Enemy = enemy, .PlayerCrews = {1}});
    const Side side = BattleData::PlayerSide();
    EXPECT_EQ(game.TextOf("RiflemanButton"), "1");
    game.Tap("RiflemanButton");
    EXPECT_EQ(game.TextOf("RiflemanButton"), "0");

    // Men appear one a second. The half second puts the checks midway between arrivals: none at
    // 0.5, one at 1.5, and all four at 4.5.
    game.Wait(0.5f);
    for (std::size_t men = 0; men <= 4; ++men) {
        EXPECT_EQ(MenOf(side).size(), men);
        game.Wait(1);
    }
    EXPECT_EQ(TitleOfResults(game, 45), title);
    // The leading man must be found about one unit short of the far edge. Direction gives the
    // sign, so the same line serves both sides.
    EXPECT_NEAR(UnitsControllerScript::GetNearestHumanUnitPos(side).x,
                ALL::EdgeOf(Opposite(side)) - Direction(side), 0.4f);
}

TEST(Battle, OneCrewFromTheLeftWins) {
    CrossTheFieldUnopposed(Country::Britian, Country::German, "Allied won battle! Battle stats:");
}

TEST(Battle, OneCrewFromTheRightWins) {
    CrossTheFieldUnopposed(Country::German, Country::Britian, "The German Empire won battle! Battle stats:");
}

TEST(Battle, TheLeftSideWinsATie) {
    Driver game;
    StartBattle(game, {.Player = Country::German, .Enemy = Country::Russian});
    // Both sides are put on their goals before a frame is played, so neither arrives first. The
    // German player holds the right, which makes Russian the left side.
    for (Side side : kSides)
        Deploy(side, CrewKind::Officer, ALL::EdgeOf(Opposite(side)), ALL::EdgeOf(Opposite(side)));
    game.Frames(3);
    EXPECT_EQ(BattleData::WhoIsWon, Country::Russian);
}

TEST(Battle, ADebugButtonEndsItForItsSide) {
    Driver game;
    StartBattle(game, {});
    ui::Button<LeftSideWinButton>(ALL::UI().Add("Win").SetLayer(Layers::InputColliders), {}, {});
    game.Tap("Win");
    EXPECT_EQ(BattleData::WhoIsWon, Country::Britian);
}

TEST(Battlefield, SpansTheViewWhenShortAndIsDressedToItsEndWhenLong) {
    Driver game;
    StartBattle(game, {.Length = 1});
    // A unit of Length is 16 wide, as 80 gives 1280 below. Length 1 would give only 16, so the
    // field is widened to 32.
    EXPECT_FLOAT_EQ(ALL::EdgeOf(Side::Right) - ALL::EdgeOf(Side::Left), 32);

    StartBattle(game, {.Length = 80});
    const float end = ALL::EdgeOf(Side::Right);
    EXPECT_FLOAT_EQ(end - ALL::EdgeOf(Side::Left), 1280);
    for (const char* row : {"Sky", "Hills", "BackgroundWood", "Trees"})
        EXPECT_GE(game.Find(row).Children().back()->Get<Renderer>().Bounds().Max.x, end - 1) << row;
    EXPECT_FALSE(game.Logged("error"));
}

TEST(CrewButtons, APressSendsABoughtCrewFirstAndReloadsThemAll) {
    Driver game;
    SetUpBattle({.PlayerCrews = {5, 1}});
    // Has to come between setup and start: the button then counts 5 in reserve and 1 bought as 6.
    BattleData::PurchasedCrewsData::PlusRemainingPurchasedInBattleCrewsCount(Side::Left, CrewKind::Rifleman, 1);
    game.Start(SceneManagerScript::GameSceneName);
    EXPECT_EQ(game.TextOf("RiflemanButton"), "6");

    game.Tap("RiflemanButton");
    game.Tap("AssaultButton");
    EXPECT_EQ(game.TextOf("RiflemanButton"), "5");
    // The reserve is untouched, so the bought crew went first. The assault crew is also still
    // there, because the first press made every button reload.
    EXPECT_EQ(BattleData::ReserveOf(Side::Left), (CrewCounts{5, 1}));
    game.Wait(2);
    game.Tap("AssaultButton");
    EXPECT_EQ(game.TextOf("AssaultButton"), "0");

    // The only rifle crew on the field is the bought one. Its loss is shown in the brackets, and
    // the figure before them stays 0.
    UnitsControllerScript::CrewsOf(Side::Left, CrewKind::Rifleman).Child(0).Get<CrewScript>().KillCrew();
    ALL::BattleEnded(Country::German, 0);
    EXPECT_EQ(game.TextOf("WindowBattleEndedStats/Rifleman/Left"), "0(1)");
}

TEST(CampaignBattle, ShowsTheKindsOfEitherRecordAndKeepsItsResultOnDisk) {
    Driver game;
    SetUpBattle({});
    SingleGameSaveData unlocks;
    // Assault is unlocked only in the single game's save and Sniper only in the campaign record.
    // Both buttons must appear, so the battle has to join the two.
    unlocks.UnlockCrewsEnabled(CrewKind::Assault);
    SaveLoadScript::SaveMainMenuSingleGameWindowScript(unlocks);
    OpenSampleCampaign(Front::West);
    CampainDataScript::_CampainDataForSave.Clear();
    CampainDataScript::PlayerRecord().Upgrades.Sniper.Unlock();
    BattleData::SetBattleMode(BattleData::BattleModes::Campain);
    game.Start(SceneManagerScript::GameSceneName);
    EXPECT_TRUE(game.TryFind("AssaultButton") && game.TryFind("SniperButton"));
    EXPECT_FALSE(game.TryFind("MachinegunButton"));

    game.LoseFocus();
    // Losing focus in mid-battle saves a win for the enemy, so leaving then counts as a defeat.
    // Once the battle is decided, the same step saves the real winner.
    EXPECT_EQ(BattleQuitData::LoadBattleQuitData().value().WhoIsWon, BattleData::EnemyCountry);
    game.RegainFocus();
    ALL::BattleEnded(BattleData::PlayerCountry, 0);
    game.LoseFocus();
    EXPECT_EQ(BattleQuitData::LoadBattleQuitData().value().WhoIsWon, BattleData::PlayerCountry);
}

struct Outcome {
    Country Winner;
    BySide<CrewCounts> Losses;
    int Seconds;

    bool operator==(const Outcome&) const = default;
};

// The player sends what he has, a crew every other second, against the computer.
Outcome Fight(Driver& game, int seed) {
    constexpr CrewCounts kArmy{4, 3, 2, 2, 2};
    const bool isGerman = seed % 2 == 0;
    const Country entente = seed % 3 == 0 ? Country::Russian : Country::Britian;
    Random::Seed(seed);
    // A finished battle leaves the scale at 0, and the next one would stand still without this.
    // The seed is set before StartBattle so that random draws during setup repeat too.
    Time::SetScale(1);
    StartBattle(game, {.Player = isGerman ? Country::German : entente,
                       .Enemy = isGerman ? entente : Country::German,
                       .Length = 4,
                       .Trenches = {0.25f, 0.7f},
                       .PlayerCrews = kArmy,
                       .EnemyCrews = kArmy});
    int seconds = 0;
    for (; !ALL::HasEnded() && seconds < 600; seconds += 2) {
        UnitsControllerScript::AddCrewToScene(BattleData::PlayerSide(),
                                              kInfantryKinds[seconds / 2 % kInfantryKinds.size()]);
        game.Wait(2);
    }
    EXPECT_TRUE(ALL::HasEnded());

    for (Side side : kSides) {
        for (CrewKind kind : kInfantryKinds) {
            // Whoever left the reserve and is no longer on the field must be booked as lost. With
            // 4 at first, 1 in reserve and 1 on the field, 3 were sent and 2 are lost.
            const int sent = kArmy[kind] - BattleData::ReserveOf(side)[kind];
            EXPECT_EQ(BattleData::CrewsLossesCount_LayerSorting_[side][kind],
                      sent - UnitsControllerScript::CrewsOf(side, kind).ChildCount());
        }
    }
    return {BattleData::WhoIsWon, BattleData::CrewsLossesCount_LayerSorting_, seconds};
}

TEST(SeededBattles, EndWithEveryLossBookedAndRepeatExactly) {
    Driver game;
    std::map<int, Outcome> outcomes;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        outcomes[seed] = Fight(game, seed);
    }
    // Seeds 1 and 5 both give Britian against German, so a difference can't come from the choice
    // of countries. Seeds 2 and 3 are then fought again after other battles, which would show up
    // anything carried over.
    EXPECT_NE(outcomes[1], outcomes[5]);
    for (int seed : {2, 3})
        EXPECT_EQ(Fight(game, seed), outcomes[seed]) << seed;
}

}  // namespace
}  // namespace parapet
