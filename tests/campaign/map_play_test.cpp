/*
 * Plays the campaign map through its buttons, sliders, taps and drags, and checks what the player
 * sees against the region and campaign records. Most tests run once with a mouse and once with a
 * finger, on a campaign that SetUp starts afresh. Where a test needs a special stock or sum of
 * money, it writes the shared player record directly and then works through the interface. The
 * last tests cover drawing order, number formatting and the alignment of regions without that
 * fixture.
 */
#include <gtest/gtest.h>

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/top_panel.hpp"
#include "campaign/map/alignment.hpp"
#include "campaign/map/map_layout.hpp"
#include "campaign/map/opening_deployment.hpp"
#include "campaign/map/region.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/orders/order_arrow.hpp"
#include "campaign/turn/turn_change.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/drawing.hpp"
#include "engine/graphics/renderer.hpp"
#include "state/campaign_data.hpp"
#include "support/campaign_player.hpp"
#include "support/program_run.hpp"

namespace parapet {
namespace {

using enum CrewKind;

RegionData& Region(int index) {
    return RegionsControllerScript::Regions[index];
}

// Gives -1 when no region is chosen, so check for that before using the result as an index.
int Chosen() {
    return CampainUIScript::ChoosedRegion ? CampainUIScript::ChoosedRegion->Index() : -1;
}

// A new western campaign as Germany, played by mouse and by finger.
class MapPlay : public testing::TestWithParam<Device> {
protected:
    void SetUp() override { StartCampaign(game, Front::West, Side::Right); }

    // Built before SetUp runs, with the input device of the current test parameter.
    Driver game{{.Input = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Campaign, MapPlay, testing::Values(Device::Mouse, Device::Finger));

TEST_P(MapPlay, AnOrderShowsOneArrowUntilItIsAborted) {
    TapRegion(game, 487);
    TapRegion(game, 380);
    EXPECT_EQ(game.TextOf("TransferWindow/Rifleman/Knob"), "3");
    // 0.4 of three riflemen is 1.2, which gives one whole crew. The officer goes along untouched,
    // as the last entry of the counts shows.
    game.Slide("TransferWindow/Rifleman/Slider", 0.4f);
    game.Tap("TransferWindow/Ok");
    EXPECT_EQ(Region(380).InvaseCrewData, (CrewCounts{1, 0, 0, 0, 1}));
    GiveOrder(game, 487, 380);
    // A second order from the same region replaces the first: 3 riflemen and 1 officer, not 4 and
    // 2.
    EXPECT_EQ(Region(380).InvaseCrewData, (CrewCounts{3, 0, 0, 0, 1}));
    EXPECT_TRUE(game.TryFind("487/RedArrow"));

    // Abort gives way to End Round whenever the choice leaves the region.
    TapRegion(game, 487);
    EXPECT_FALSE(game.TryFind("EndRoundButton"));
    TapRegion(game, 12);
    EXPECT_FALSE(game.TryFind("AbortButton"));
    TapRegion(game, 487);
    game.Tap("AbortButton");
    EXPECT_FALSE(Region(380).IsInvaded());
    EXPECT_FALSE(game.TryFind("RedArrow"));
    EXPECT_TRUE(game.TryFind("EndRoundButton"));
    EXPECT_EQ(Chosen(), 487);
}

TEST_P(MapPlay, CancelBooksNothingAndAWindowKeepsTapsFromTheMap) {
    TapRegion(game, 475);
    TapRegion(game, 489);
    // While the transfer window is open this tap must do nothing. The time scale of 1 at the end
    // confirms that the game was not paused either.
    game.Tap("PauseButton");
    EXPECT_FALSE(game.TryFind("PauseMenu/Window"));
    game.Tap("TransferWindow/Cancel");
    EXPECT_FALSE(Region(475).HasOrders());
    EXPECT_EQ(Chosen(), -1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_P(MapPlay, NeitherADragNorATapOnAPanelChoosesARegion) {
    const Vec2 start = game.PixelOf("Map/487");
    game.Drag(start, start + Vec2(40, 0));
    game.Wait(3);
    EXPECT_EQ(Chosen(), -1);
    // Dragging to the right pulls the map along with the pointer, so the camera itself moves to
    // the left.
    EXPECT_LT(Camera::Main().Position().x, 0);

    TapRegion(game, 487);
    game.Tap("CrewsPanel/Officer");
    EXPECT_EQ(Chosen(), 487);
}

TEST_P(MapPlay, ReconnaissanceCostsOnePointAndLastsUntilTheTurnChanges) {
    EXPECT_FALSE(game.TryFind("380/TrenchesCounter"));
    // Reconnaissance takes a second tap on the chosen region. The taps after it must not cost
    // another point, so 14 remain of 15.
    for (int tap = 0; tap < 4; ++tap)
        TapRegion(game, 380);
    EXPECT_EQ(game.TextOf("380/TrenchesCounter"), "0.11");
    EXPECT_EQ(game.TextOf("TopPanel/Intellegence/Value"), "14");
    EndPlayersTurn(game);
    EXPECT_TRUE(game.TryFind("380/NotDivorcedLabel"));
}

TEST_P(MapPlay, ACentreTakesMoneyThatTheSlidersHeld) {
    CampainDataScript::PlayerRecord().Money = 1100;
    game.Tap("ModeButton");
    TapRegion(game, 475);
    game.Tap("AddCrewsButton");
    game.Tap("Rifleman/Build");
    game.Tap("CraftMode_WindowBuildPotencialCrew/Build");
    game.Slide("CraftWindow/Rifleman/Slider", 1);
    // The slider is at its end here, so the riflemen hold 400$ that no purchase has confirmed yet.
    EXPECT_EQ(game.TextOf("CraftWindow/Rifleman/Price"), "400$");
    game.Tap("Officer/Build");
    game.Tap("CraftMode_WindowBuildPotencialCrew/Build");
    // The new centre may draw on money the slider holds. With two centres at 500, 1100 leaves 100,
    // and the riflemen's share shrinks to fit.
    EXPECT_EQ(game.TextOf("CraftWindow/Rifleman/Price"), "100$");
    game.Tap("CraftWindow/Ok");
    EXPECT_EQ(game.TextOf("475/CraftModeValues/Rifleman"), "2");

    TapRegion(game, 489);
    game.Tap("AddCrewsButton");
    game.Tap("Rifleman/Build");
    // The confirmed purchases have used the money up, so a centre in another region is refused.
    EXPECT_TRUE(game.Shows("Not enough 500."));
    game.Tap("Abort");
    game.Tap("CraftWindow/Cancel");

    EndPlayersTurn(game);
    game.Wait(1.1f);
    // The turn change also leaves craft mode, which is why the count is read from
    // TransitModeValues below.
    EXPECT_FALSE(CampainUIScript::IsCraftMode());
    EXPECT_EQ(game.TextOf("475/TransitModeValues/Rifleman"), "3");
}

TEST_P(MapPlay, AVideoOpensAnEmptyPurseAndPurchasesArriveAtTheTurnChange) {
    CampainDataScript::PlayerRecord().Money = 0;
    game.Tap("BuyButton");
    EXPECT_TRUE(game.TryFind("PurchaseWindow/Mortar/NeedUpgrade"));
    game.Tap("WatchAd");
    game.Frames(2);
    game.Slide("PurchaseWindow/Marks/Slider", 1);
    game.Tap("PurchaseWindow/Ok");
    // The video's money is spent to the last on 50 marks. They are only announced for the next
    // round, so none can be placed yet.
    EXPECT_EQ(game.TextOf("TopPanel/Money"), "0");
    EXPECT_EQ(game.TextOf("TopPanel/Marks/NextRound"), "+50");
    EXPECT_TRUE(game.TryFind("NoMarkAvaliable"));

    EndPlayersTurn(game);
    EXPECT_EQ(game.TextOf("TopPanel/Marks/Value"), "50");
    EXPECT_FALSE(game.TryFind("NoMarkAvaliable"));
}

TEST_P(MapPlay, MinesAndMarksComeOutOfTheStock) {
    auto& upgrades = CampainDataScript::PlayerRecord().Upgrades;
    upgrades._Mines.Unlock();
    upgrades._Mines.CurrentValue = 10;
    upgrades._Marks.CurrentValue = 3;
    Region(487).NumberOfMines = 47;
    // The stock and the mines above were written behind the interface's back, so a turn is begun
    // before anything is tapped.
    RegionsControllerScript::BeginTurn(0);

    TapRegion(game, 487);
    for (const char* colour : {"Red", "Red", "Blue"})
        game.Tap(std::string("MarksPanel/") + colour);
    EXPECT_EQ(Region(487)._MarkState, MarkState::Blue);
    // Three taps use up two of the three marks.
    EXPECT_EQ(game.TextOf("TopPanel/Marks/Value"), "1");

    game.Tap("DefencesPanel/AddButton");
    game.Slide("DefencesWindow/Mines/Slider", 1);
    game.Tap("DefencesWindow/Ok");
    // The region's limit stops the slider, not the stock: 47 + 3 = 50 mines laid, and 10 - 3 = 7
    // left over.
    EXPECT_EQ(game.TextOf("487/MinesCounter"), "50");
    EXPECT_EQ(game.TextOf("TopPanel/Mines/Value"), "7");
}

TEST_P(MapPlay, InTheComputersTurnThePlayerOnlyLooksOn) {
    EndPlayersTurn(game);
    // The computer's turn has to be ready to end before the checks, or they could run during the
    // change of turns.
    ASSERT_TRUE(game.WaitUntil([&] { return game.TryFind("EndBotsTurnButton"); }));
    TapRegion(game, 487);
    EXPECT_EQ(Chosen(), -1);
    EXPECT_FALSE(game.TryFind("BuyButton"));

    const Vec3 before = Camera::Main().Position();
    game.Tap("PauseButton");
    game.Drag({100, 300}, {200, 400});
    // The pause menu holds the camera still. The same drag after Continue moves it, which shows
    // that the drag itself is a valid one.
    EXPECT_EQ(Camera::Main().Position(), before);
    game.Tap("PauseMenu/Continue");
    game.Drag({100, 300}, {200, 400});
    EXPECT_NE(Camera::Main().Position(), before);
    EXPECT_FALSE(IsPlayersTurn());
}

TEST(EasternMap, ZoomedOutATapNearEachCornerChoosesTheRegionThere) {
    Driver game;
    StartCampaign(game, Front::East, Side::Right);
    ASSERT_EQ(Camera::Main().Size(), 30);
    LookAt({90, 5}, 30);
    // The points lie 12 pixels inside the corners of a view 1280 wide and 720 high.
    for (const Vec2& pixel : {Vec2(12, 12), Vec2(1268, 12), Vec2(12, 708), Vec2(1268, 708)}) {
        game.TapAt(pixel);
        // This must stop the test, because -1 would be used as an index in the next check.
        ASSERT_NE(Chosen(), -1);
        EXPECT_LT(Distance(MapLayout(Front::East)[Chosen()].Position, Camera::Main().ScreenToWorld(pixel)),
                  2.3f);
    }
}

TEST_P(MapPlay, MarkButtonsShadeWhilePressed) {
    CampainDataScript::PlayerRecord().Upgrades._Marks.CurrentValue = 3;
    RegionsControllerScript::BeginTurn(0);
    TapRegion(game, 487);
    game.Wait(1);
    // Reads the colour at rest, then while held, and releases before returning so that the next
    // button starts unpressed. The frames in between let the button react.
    const auto pressedColor = [&](const std::string& name) {
        Node& button = game.Find("MarksPanel/" + name);
        const Color normal = button.Get<SpriteRenderer>().GetColor();
        game.Press(game.PixelOf(button));
        game.Frames(2);
        const Color pressed = button.Get<SpriteRenderer>().GetColor();
        game.Release();
        game.Frames(2);
        return std::pair(normal, pressed);
    };
    // Black has a fixed pressed colour, whereas red is darkened from its own colour at rest.
    EXPECT_EQ(pressedColor("Black").second, Color(0.2f, 0.2f, 0.2f, 1));
    const auto [red, pressedRed] = pressedColor("Red");
    EXPECT_EQ(pressedRed, red.Shaded(0.7f));
}

// Climbs from the node itself to the root, so any part beneath an arrow counts as the arrow.
bool IsWithinAnArrow(const Node& node) {
    for (const Node* above = &node; above; above = above->TryParent()) {
        if (above->TryGet<ArrowScript>())
            return true;
    }
    return false;
}

// Orders every way across a crowded front, the computer's too: no arrow is drawn over a count or a tag, on
// either front, however far in or out the view goes.
TEST(OrderArrows, LieUnderEveryCounterAndTag) {
    for (const Front front : kFronts) {
        SCOPED_TRACE(NameOf(front));
        RunProgram({}, [front](Driver& game) {
            StartCampaign(game, front, Side::Right);
            // The orders are given first, since the region they return is the one to look at.
            LookAt(RegionsControllerScript::RegionsTR->Child(GiveOrdersAcrossTheFront(game)).Position(), 9);
            // Far more notches than a normal turn of the wheel, to reach both ends of the zoom.
            for (const float notches : {-100, 100}) {
                game.Scroll(notches);
                game.Frames();
                Drawing::Cull();
                // A renderer later in this list is drawn over the earlier ones, so its place can
                // be compared directly.
                const std::vector<Renderer*>& order = Drawing::InDrawingOrder();
                std::vector<std::size_t> arrows;
                for (std::size_t place = 0; place < order.size(); ++place) {
                    if (IsWithinAnArrow(order[place]->Self()))
                        arrows.push_back(place);
                }
                ASSERT_EQ(arrows.size(), 3U);
                int covered = 0;
                for (std::size_t place = 0; place < order.size(); ++place) {
                    const Node& node = order[place]->Self();
                    if (IsWithinAnArrow(node) || node.Path().find("TransitModeValues") == std::string::npos)
                        continue;
                    for (const std::size_t arrow : arrows) {
                        if (order[arrow]->Bounds().Overlaps(order[place]->Bounds())) {
                            EXPECT_GT(place, arrow) << node.Path();
                            ++covered;
                        }
                    }
                }
                // Without this count the test would also pass if no counter overlapped an arrow at
                // all.
                EXPECT_GT(covered, 6);
            }
        });
    }
}

TEST(TopPanel, ShortensLongNumbers) {
    // The second argument is the largest number still written in full. Above it each k stands for
    // a thousand, and the rest is cut off, not rounded: 999'999 gives 999k.
    const auto format = InventoryTopPanelInfoScript::ConvertValueToKKFormat;
    EXPECT_EQ(format(9999, 9999), "9999");
    EXPECT_EQ(format(10'500, 9999), "10k");
    EXPECT_EQ(format(999'999, 999), "999k");
    EXPECT_EQ(format(9'999'999, 999), "9kk");
    EXPECT_EQ(format(2'000'000'000, 999), "2kkk");
}

TEST(Alignment, SnapsDisplacedRegionsBackOntoTheGrid) {
    const RegionMap regions = InitializateBeginOfWW1CrewsPositionsInMapScript::Init(Front::West);
    const auto& places = MapLayout(Front::West);
    // The offset follows the index: none, 0.1, 0.2 and 0.3 on each axis in turn. Region 380 is a
    // multiple of four, so the one passed to AlignRegions starts at its true place.
    std::vector<Vec2> positions;
    for (const RegionPlace& place : places)
        positions.push_back(place.Position + Vec2(0.1f, -0.1f) * static_cast<float>(positions.size() % 4));

    AlignRegions(regions, positions, 380);
    for (std::size_t index = 0; index < places.size(); ++index)
        ASSERT_LT(Distance(positions[index], places[index].Position), 0.01f) << index;
}

}  // namespace

}  // namespace parapet
