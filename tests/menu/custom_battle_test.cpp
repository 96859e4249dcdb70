/*
 * Drives the custom battle window with taps, typed text and drags, then checks the values that
 * launching it puts into BattleData. The Menu fixture registers an empty battle scene, so those
 * values can be read just as the window handed them over. BattleData is static and outlives a
 * launch, which is why one test fills it with leftovers first and expects them to be replaced.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "menu/menu_fixture.hpp"
#include "state/battle_data.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

auto Near(float share) {
    return FloatNear(share, 0.005f);
}

class CustomBattle : public Menu {
protected:
    // The points are looked up by child index, and the index is the number of parts: point 20
    // shows 500 on the knob, 25 to a part.
    void MoveKnobTo(int parts) { game.TapAt(game.PixelOf(game.Find("Ruler/Points").Child(parts))); }
    Vec2 SliderPixel(int index) { return game.PixelOf(game.Find("TrenchSliders").Child(index)); }

    void Launch() {
        Tap({"LaunchBattleButton"});
        ASSERT_EQ(Scenes::Current(), "game");
    }

    const std::vector<float>& trenches = BattleData::TrenchesCoordinatesProportionalFrom0To1;
};

TEST_F(CustomBattle, FieldsKeepToTheirLimits) {
    Tap({"SingleGameButton", "West"});
    EXPECT_EQ(std::ranges::count(game.Texts(), "Unlock"), 9);
    for (const auto& [typed, shown] : {std::pair{"12345", "9999"}, {"007", "007"}, {"", "0"}}) {
        game.Type("Rifleman/Left", typed);
        EXPECT_EQ(game.TextOf("Rifleman/Left"), shown);
    }

    Tap({"NumberOfMines/UnlockButton"});
    // The long field comes first because the mine limit grows with it, at 100 a part: 2000 for 20
    // parts, 1200 for 12.
    MoveKnobTo(20);
    EXPECT_EQ(game.TextOf("Knob"), "500");
    game.Type("NumberOfTrenches/Field", "9");
    game.Type("NumberOfMines/Field", "5000");
    EXPECT_EQ(game.TextOf("NumberOfTrenches/Field"), "8");
    EXPECT_EQ(game.TextOf("NumberOfMines/Field"), "2000");
    MoveKnobTo(12);
    EXPECT_EQ(game.TextOf("NumberOfMines/MaxValue"), "(1200 max.)");

    game.Drag(game.PixelOf("Knob"), {0, 0});
    EXPECT_EQ(game.TextOf("Knob"), "100");
    Launch();
    EXPECT_EQ(BattleData::FieldLengthAsNumberOfFieldPrefabs, 4);
    EXPECT_EQ(BattleData::NumberOfMinesBeforeBattle, 400);
    // Eight trenches no longer fit on 4 parts. At 8/7 of a part each, three take 3.43 and four
    // would take 4.57, so three remain, centred in equal thirds.
    EXPECT_THAT(trenches, ElementsAre(Near(1 / 6.f), Near(0.5f), Near(5 / 6.f)));
}

TEST_F(CustomBattle, TheBattleGetsWhatTheWindowShows) {
    Tap({"SingleGameButton", "West", "Tank/UnlockButton", "Artillery/UnlockButton"});
    EXPECT_TRUE(SaveLoadScript::LoadMainMenuSingleGameWindowData().CrewsEnabled[CrewKind::Tank]);

    for (Front front : kFronts) {
        for (Side side : kSides) {
            // What a campaign or an endless battle leaves behind.
            BattleData::ResetDataAfterBattle();
            BattleData::SetBattleMode(BattleData::BattleModes::Campain);
            game.Start();
            // Filled after the start, so these leftovers are still there when the window opens and
            // have to be replaced by the launch.
            BattleData::NumberOfSupportsInBattle.Fill({999, 999});

            Tap({"SingleGameButton", NameOf(front), "Hard"});
            if (side == Side::Right)
                Tap({"Arrow"});
            // The fields belong to the left and right side, not to player and enemy, so the same
            // counts are expected whichever side the player takes.
            game.Type("Rifleman/Left", "5");
            game.Type("Tank/Right", "2");
            game.Type("Artillery/Right", "4");
            Launch();

            EXPECT_EQ(BattleData::PlayerCountry, CountryOf(front, side));
            EXPECT_EQ(BattleData::EnemyCountry, CountryOf(front, Opposite(side)));
            EXPECT_EQ(BattleData::PlayerSide(), side);
            EXPECT_EQ(BattleData::CurrentDifficulty, BattleData::GameSceneDifficultyLevel::Hard);
            EXPECT_EQ(BattleData::AttackersAndDefendersIndexes[Side::Left], BattleRole::Attackers);
            EXPECT_EQ(BattleData::ReserveOf(Side::Left), CrewCounts{5});
            EXPECT_EQ(BattleData::ReserveOf(Side::Right), (CrewCounts{0, 0, 0, 0, 0, 2}));
            EXPECT_EQ(BattleData::NumberOfSupportsInBattle, (SupportCounts{{{0, 0}, {0, 4}}}));
            EXPECT_TRUE(trenches.empty());
        }
    }
}

TEST_F(CustomBattle, TrenchesCanBeMovedButNotPastEachOther) {
    Tap({"SingleGameButton", "West", "Button_ActivateTrenchesSliders"});
    EXPECT_TRUE(game.Shows("edit"));
    MoveKnobTo(20);
    game.Type("NumberOfTrenches/Field", "2");
    Tap({"Button_ActivateTrenchesSliders"});

    // The right-hand trench goes first. The other way round, slider 0 would stop at slider 1's old
    // place and the two would not end up side by side.
    game.Drag(SliderPixel(1), {1279, 0});
    game.Drag(SliderPixel(0), {1279, 0});
    game.TapText("apply");
    MoveKnobTo(20);
    Launch();

    // A trench takes 8/7 of a part on the ruler.
    constexpr float kWidth = 8.f / 7 / 20;
    EXPECT_EQ(BattleData::FieldLengthAsNumberOfFieldPrefabs, 20);
    // kWidth is about 0.057, so the centres are 0.914 and 0.971: the last trench touches the end
    // of the field and the other touches the last.
    EXPECT_THAT(trenches, ElementsAre(Near(1 - 1.5f * kWidth), Near(1 - 0.5f * kWidth)));
}

TEST_F(CustomBattle, TheTutorialIgnoresTheCounts) {
    Tap({"SingleGameButton", "East", "Gas/UnlockButton", "NumberOfMines/UnlockButton", "Arrow", "Tutorial"});
    for (const char* field : {"Officer/Left", "Gas/Right", "NumberOfMines/Field"})
        game.Type(field, "9");
    Launch();

    // The typed nines are dropped for one rifleman a side, one support on the right and no mines.
    EXPECT_EQ(BattleData::ReserveOf(Side::Left), CrewCounts{1});
    EXPECT_EQ(BattleData::ReserveOf(Side::Right), CrewCounts{1});
    EXPECT_EQ(BattleData::NumberOfSupportsInBattle, (SupportCounts{{{0, 1}}}));
    EXPECT_EQ(BattleData::NumberOfMinesBeforeBattle, 0);
    EXPECT_EQ(BattleData::FieldLengthAsNumberOfFieldPrefabs, 5);
    EXPECT_EQ(BattleData::GetCrewsData(Side::Left, CrewKind::Rifleman).Accuracy, 0);
}

}  // namespace
}  // namespace parapet
