/*
 * Sends saved records through Encode and Decode and checks that they come back equal, or are
 * refused with nrbf::FormatError when the data is bad. ExpectSound works on the bytes, by cutting
 * and changing them, while IsRefused works on the values, by encoding a well-formed record that
 * breaks a rule. The functions Sides, Opponent, Regions and Quit build valid records with varied
 * contents, which the tests use as they are or spoil in one place.
 */
#include "state/save_format.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "nrbf/graph.hpp"

namespace parapet {
namespace {

// The record reads back equal; cut short it is refused; with any byte changed it is read or cleanly refused.
template <class Root>
void ExpectSound(const Root& root) {
    const std::string bytes = Encode(root);
    EXPECT_TRUE(Decode<Root>(bytes) == root);

    // The cut runs from no bytes at all to one byte short of the whole, so the full length is not
    // among the cuts.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // ASSERT rather than EXPECT, so the first bad cut ends the check instead of reporting one
        // failure for each byte.
        ASSERT_THROW(Decode<Root>(bytes.substr(0, at)), nrbf::FormatError) << "cut at " << at;
        // No mask is zero, so the byte always changes: 0x03 becomes 0x02, 0x7c and 0xfc.
        for (int flipped : {0x01, 0x7f, 0xff}) {
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(damaged[at] ^ flipped);
            try {
                // The result is dropped because a changed byte may still give a valid record. An
                // exception of another type leaves the try block and fails the test.
                Decode<Root>(damaged);
            } catch (const nrbf::FormatError&) {
            }
        }
    }
}

template <class Root, class Spoil>
bool IsRefused(Root root, Spoil spoil) {
    // The untouched record must decode first. A throw here is outside the try block and fails the
    // test, so a refusal below comes from what `spoil` changed.
    Decode<Root>(Encode(root));
    spoil(root);
    try {
        Decode<Root>(Encode(root));
        return false;
    } catch (const nrbf::FormatError&) {
        return true;
    }
}

// The two sides are changed in different fields, so a decoder that swapped them would fail the
// comparison.
BySide<CampainDataForSave> Sides() {
    BySide<CampainDataForSave> sides{CampainDataForSave::ForNewCampaign(Front::West),
                                     CampainDataForSave::ForNewCampaign(Front::East)};
    sides[Side::Left].Upgrades._UpgradeMenuButtonsData["UMH_RegionLTState"] = 2;
    sides[Side::Left].Upgrades._Gas.PlusPurchasedValue(3);
    sides[Side::Right].Upgrades._Mines.PlusCurrentValue(-30);
    return sides;
}

BotDataForSave Opponent() {
    BotDataForSave opponent;
    opponent.DifficultyLevel = Difficulty::Hard;
    // The two tags must differ, as a record in which they are equal is refused.
    opponent.BotsTag = RegionTag::Country2;
    opponent.PlayerTag = RegionTag::Country1;
    opponent.IndexOfSouthBearingRegion = 77;
    opponent.InitPlanningValues();
    return opponent;
}

RegionRecords Regions() {
    // The first region fills many fields and the second leaves most at their defaults. Both name a
    // country, since None is refused on decoding.
    return {{.PotencialProducedCrews = {3},
             .ConnectedRegionsIndexes = {5, 1, 3},
             .CrewData = {1, 2, 3, 4, 0, 1},
             .InvadeRegionTag = RegionTag::Country1,
             .MyCountry = Country::German,
             .TrenchesPoints = 0.29f,
             ._MarkState = MarkState::Black},
            {.AttackCrewData = {2}, .IsInAttack = true, .MyCountry = Country::German, .DivorceDaysCount = 1}};
}

BattleQuitData Quit() {
    return {.CrewsLossesCountLayerSorting = {{{1, 2}, {0, 0, 3}}},
            .WhoIsWon = Country::German,
            .LeftSideCountry = Country::Russian,
            .RightSideCountry = Country::German,
            .Attackers = Country::Russian,
            .Defenders = Country::German,
            .DetonatedNumberOfMines = 4};
}

TEST(SaveFormat, MenuAndSettingsFilesAreSound) {
    ExpectSound(MainMenuSaveData{2});
    ExpectSound(CampainWindowSaveData{{true, false}});
    ExpectSound(AttrictionWindowSaveData{{false, true}});
    ExpectSound(
        SingleGameSaveData{.MinesEnabled = true, .NumberOfCrews = {{{9999}, {0, 4}}}, .NumberOfMines = 7});
    ExpectSound(GameplayValues{0.3f, true});
    ExpectSound(SpeedLevels{1, 1.5f, 2});
}

TEST(SaveFormat, BattleFilesAreSound) {
    // This suite has no fixture that resets BattleData, so the values are set here. The sniper's
    // accuracy is then changed on one side only.
    BattleData::SetDefaultCharacts();
    BattleData::CrewsSides[CrewKind::Sniper][Side::Right].Accuracy = 70;
    ExpectSound(BattleData::CrewsSides);
    ExpectSound(BattleData::SupportSides);
    ExpectSound(BattleData::TankSides);
    ExpectSound(BattleData::OfficerSides);
    ExpectSound(BattleData::AssaultSides);
    ExpectSound(BattleData::MinesSides);
    ExpectSound(Quit());
}

TEST(SaveFormat, AttritionFileIsSound) {
    BySide<AtrictionDataForSave> sides;
    sides[Side::Right].Upgrades._UpgradeMenuButtonsData.GasLine[24] = 2;
    ExpectSound(sides);
}

TEST(SaveFormat, CampaignFileIsSound) {
    ExpectSound(Sides());
}

TEST(SaveFormat, MapFilesAreSound) {
    ExpectSound(Regions());
    ExpectSound(Opponent());
    ExpectSound(PlayerBotDataForSave{{.BotsTag = RegionTag::Country1}});
    ExpectSound(CampainStats{.SupportsSpended = {{{1, 2}, {3, 4}}}});
}

TEST(SaveFormat, RefusesValuesOutOfRange) {
    EXPECT_TRUE(IsRefused(MainMenuSaveData(), [](auto& menu) { menu.LanguageIndex = 3; }));
    EXPECT_TRUE(IsRefused(SingleGameSaveData(), [](auto& game) { game.NumberOfMines = -1; }));
    // No levels, a zero among them, and values that are not finite are each put in place of the
    // valid single level 1.
    for (const SpeedLevels& bad : {SpeedLevels{}, {1, 0}, {NAN}, {INFINITY}})
        EXPECT_TRUE(IsRefused(SpeedLevels{1}, [&](auto& levels) { levels = bad; }));
    EXPECT_TRUE(IsRefused(Sides(), [](auto& sides) { sides[Side::Left].Upgrades._Gas.Cost = 0; }));
    EXPECT_TRUE(IsRefused(Sides(), [](auto& sides) { sides[Side::Left].Upgrades._Trenches.Cost001Point = 0; }));
    EXPECT_TRUE(IsRefused(Opponent(), [](auto& bot) { bot.BotTurnsCount = -1; }));
    EXPECT_TRUE(IsRefused(Opponent(), [](auto& bot) { bot.PlayerTag = bot.BotsTag; }));
    // Braces let an integer into the enum without a cast, which is how the record gets a
    // difficulty that decoding refuses.
    EXPECT_TRUE(IsRefused(Opponent(), [](auto& bot) { bot.DifficultyLevel = Difficulty{4}; }));
    EXPECT_TRUE(IsRefused(Regions(), [](auto& regions) { regions[1].MyCountry = Country::None; }));
    EXPECT_TRUE(IsRefused(Quit(), [](auto& quit) { quit.WhoIsWon = Country::Britian; }));
}

TEST(SaveFormat, RefusesAnotherFilesRecordAndAnUnknownCountry) {
    // Both records are built from a pair of flags, so their values alone would not tell them
    // apart.
    EXPECT_THROW(Decode<CampainWindowSaveData>(Encode(AttrictionWindowSaveData())), nrbf::FormatError);

    std::string bytes = Encode(Regions());
    // Both names have six letters, so the bytes after them keep their places and any stored length
    // stays true. What is left to refuse is the name itself.
    bytes.replace(bytes.find("German"), 6, "French");
    EXPECT_THROW(Decode<RegionRecords>(bytes), nrbf::FormatError);
}

}  // namespace
}  // namespace parapet
