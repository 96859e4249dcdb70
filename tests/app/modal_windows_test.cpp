/*
 * Puts each modal window of the game through the same three tests. The table kWindows pairs a name
 * with a function that plays a fresh game up to that window, built from small helpers that reach a
 * screen and tap buttons. SetUp runs that function and finds the window's single backdrop. The
 * tests then check that the backdrop is drawn between the window and all else, that presses
 * outside the window stop at it, and that the window's own controls stay in reach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/field/all.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/upgrades/hexagon.hpp"
#include "engine/files.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/drawing.hpp"
#include "engine/graphics/label.hpp"
#include "foundation/scene_manager.hpp"
#include "foundation/ui/modal_window.hpp"
#include "menu/rules/rules_window.hpp"
#include "support/attrition_player.hpp"
#include "support/battle_player.hpp"
#include "support/campaign_player.hpp"
#include "support/pupil.hpp"
#include "support/upgrade_buyer.hpp"

namespace parapet {
namespace {

// Plays to a screen.
using Play = std::function<void(Driver&)>;

// Plays to one modal window and returns it.
using Opening = std::function<Node&(Driver&)>;

// One case of the suite. The name becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
struct ModalWindow {
    const char* Name;
    Opening Open;
};

// The window is looked up only after the play has run, since the path need not exist before.
Opening ToPath(Play play, std::string path) {
    return [play = std::move(play), path = std::move(path)](Driver& game) -> Node& {
        play(game);
        return game.Find(path);
    };
}

// The rules window is reached through its own static reference instead of a path, so the same
// helper serves the menu, the map and the battle.
Opening ToRules(Play play) {
    return [play = std::move(play)](Driver& game) -> Node& {
        play(game);
        return *RulesWindowScript::TR;
    };
}

// Plays to a screen and then taps the buttons that open the window.
Play Tapping(Play play, std::vector<std::string> buttons) {
    return [play = std::move(play), buttons = std::move(buttons)](Driver& game) {
        play(game);
        for (const std::string& button : buttons)
            game.Tap(button);
    };
}

void InTheMenu(Driver& game) {
    game.Start();
}

void InTheEndlessBattle(Driver& game) {
    StartAttrition(game);
}

void OnTheMap(Driver& game) {
    StartCampaign(game, Front::West, Side::Right);
}

void InTheCraftWindow(Driver& game) {
    OnTheMap(game);
    // The order matters: a region is chosen first, then the mode is switched, and only then is the
    // crews button tapped.
    TapRegion(game, 487);
    game.Tap("ModeButton");
    game.Tap("AddCrewsButton");
}

void InThePauseMenu(Driver& game) {
    StartBattle(game, {});
    game.Tap("PauseButton");
}

void InTheCustomBattle(Driver& game) {
    game.Start();
    game.Tap("SingleGameButton");
    game.Tap("West");
}

void AtTheEndOfTheCampaign(Driver& game) {
    OnTheMap(game);
    // One country gets the whole map, and the result is saved. Starting the campaign scene again
    // then loads a campaign that is already decided.
    for (RegionData& region : RegionsControllerScript::Regions)
        region.MyCountry = Country::German;
    RegionsControllerScript::Save();
    game.Start(SceneManagerScript::CampainSceneName);
}

void ForAnUpgradeOfTheEndlessBattle(Driver& game) {
    StartAttrition(game);
    // The intro window has to go before the upgrades can be opened.
    game.Tap("Begin");
    OpenBattleUpgrades(game);
    for (UM_HexagonScript* hexagon : Scenes::Root().GetAll<UM_HexagonScript>()) {
        // Takes the first hexagon on sale and stops there, so the test does not depend on which
        // upgrade that is.
        if (hexagon->IsOnSale())
            return TapUpgrade(game, hexagon->Self());
    }
}

// The entries hold functions, not windows: nothing is played until SetUp calls Open with that
// test's own Driver, so no case sees the state of another.
const ModalWindow kWindows[] = {
    {"MenuRules", ToRules(Tapping(InTheMenu, {"RulesButton"}))},
    {"MenuKeyboard", ToPath(Tapping(InTheCustomBattle, {"Rifleman/Left"}), "NumericKeyboard")},
    {"NewCampaignQuestion", ToPath(
                                [](Driver& game) {
                                    // The folder of an earlier campaign on this front is made
                                    // before the game starts, so that the New button has something
                                    // to ask about.
                                    Files::CreateFolder(Files::DataFolder() + "/Campains/West");
                                    game.Start();
                                    game.Tap("CampainButton");
                                    game.Tap("West");
                                    game.Tap("NewButton");
                                },
                                "WindowAskPlayerAboutStartNewCampain")},
    {"Transfer", ToPath(
                     [](Driver& game) {
                         OnTheMap(game);
                         // The first tap picks the region to move from, the second the target, and
                         // that opens the transfer.
                         TapRegion(game, 475);
                         TapRegion(game, 489);
                     },
                     "TransferWindow/Window")},
    {"Defences", ToPath(
                     [](Driver& game) {
                         OnTheMap(game);
                         TapRegion(game, 489);
                         game.Tap("DefencesPanel/AddButton");
                     },
                     "DefencesWindow/Window")},
    {"Purchase", ToPath(Tapping(OnTheMap, {"BuyButton"}), "PurchaseWindow/Window")},
    {"Craft", ToPath(InTheCraftWindow, "CraftWindow/Window")},
    {"BuildCentre",
     ToPath(Tapping(InTheCraftWindow, {"Rifleman/Build"}), "CraftMode_WindowBuildPotencialCrew")},
    {"EndTurn", ToPath(Tapping(OnTheMap, {"EndRoundButton"}), "WindowEndTurn")},
    {"MapPause", ToPath(Tapping(OnTheMap, {"PauseButton"}), "PauseMenu/Window")},
    {"MapRules", ToRules(Tapping(OnTheMap, {"PauseButton", "PauseMenu/Rules"}))},
    {"UpgradeQuestion",
     ToPath(Tapping(OnTheMap, {"UpgradeMenuButton", "UMH_UnlockIntellegenceScript"}), "WindowUnlockSomething")},
    {"CampaignEnded", ToPath(AtTheEndOfTheCampaign, "WindowCampainEndedStats/Sheet")},
    {"CampaignTutorialIntro", ToPath(
                                  [](Driver& game) {
                                      game.Start();
                                      Pupil(game).OpenCampaignTutorial(Front::West, Side::Left);
                                  },
                                  "Intro")},
    // With the console showing the advert's report.
    {"BattlePause", ToPath(Tapping(InThePauseMenu, {"PauseMenu/WatchAd"}), "PauseMenu")},
    {"BattleQuit", ToPath(Tapping(InThePauseMenu, {"PauseMenu/Quit"}), "WindowQuitBattle")},
    {"BattleRules", ToRules(Tapping(InThePauseMenu, {"PauseMenu/Rules"}))},
    {"BattleKeyboard", ToPath(Tapping(InThePauseMenu, {"Level0"}), "NumericKeyboard")},
    {"Results", ToPath(
                    [](Driver& game) {
                        StartBattle(game, {});
                        // The battle is ended directly instead of being fought out, and the wait
                        // gives the results time to appear before they are looked up.
                        ALL::BattleEnded(Country::German, 0);
                        game.Wait(3);
                    },
                    "WindowBattleEndedStats")},
    {"AttritionIntro", ToPath(InTheEndlessBattle, "WindowAtrictionIntro")},
    {"AttritionPause", ToPath(Tapping(InTheEndlessBattle, {"Begin", "PauseButton"}), "PauseMenu")},
    {"AttritionUpgradeQuestion", ToPath(ForAnUpgradeOfTheEndlessBattle, "WindowUnlockSomething")},
    {"BattleTutorialIntro", ToPath(
                                [](Driver& game) {
                                    game.Start();
                                    Pupil(game).OpenBattleTutorial(Front::West, Side::Left);
                                },
                                "Intro")},
};

// Whether it puts anything on the screen.
bool Shows(const Renderer& renderer) {
    float alpha = renderer.GetColor().A;
    // The tints of the node and of all its ancestors multiply, so one clear ancestor hides
    // everything below it. A colour of 0.5 under tints of 0.1 and 0.1 comes to 0.005, which counts
    // as not shown.
    for (const Node* node = &renderer.Self(); node; node = node->TryParent())
        alpha *= node->Tint().A;
    // A label without text draws nothing, whatever its colour.
    const auto* label = dynamic_cast<const Label*>(&renderer);
    return alpha > 0.01f && !(label && label->GetText().empty());
}

// Holds one game, opened at one window. The two pointers refer to nodes of the scene, which the
// fixture does not own.
class ModalWindows : public testing::TestWithParam<ModalWindow> {
protected:
    void SetUp() override {
        window = &GetParam().Open(game);
        // Lets the game run on after the opening, before anything is measured.
        game.Frames();
        Drawing::Cull();
        const std::vector<ModalBackdropScript*> backdrops = window->GetAll<ModalBackdropScript>();
        // With none there would be nothing to test against, and two would dim the screen twice. A
        // fatal failure here also keeps the test's body from running with a null backdrop.
        ASSERT_EQ(backdrops.size(), 1U) << window->Path();
        backdrop = &backdrops[0]->Self();
    }

    // The first colliders under a point that the pointer reaches now.
    std::vector<Collider*> HitsAt(Vec2 point) const {
        // The mask is read at the time of the call, since which layers take input depends on the
        // state that the game is in.
        const int mask = InputControllerScript::GetCurrentInputMaskIndex();
        return Physics::AtPoint(point, InputControllerScript::InputMasks.at(mask));
    }

    Driver game;
    Node* window = nullptr;
    Node* backdrop = nullptr;
};

TEST_P(ModalWindows, DrawAllElseBehindTheBackdropAndTheWindowInFrontOfIt) {
    const std::vector<Renderer*>& order = Drawing::InDrawingOrder();
    // The backdrop's place in the drawing order splits it in two: what comes earlier is covered by
    // it, what comes later is drawn over it.
    const auto dimming = std::ranges::find(order, &backdrop->Get<Renderer>());
    ASSERT_NE(dimming, order.end());
    for (auto picture = order.begin(); picture != order.end(); ++picture) {
        if (picture == dimming || !Shows(**picture))
            continue;
        const Node& node = (*picture)->Self();
        // Both directions are checked at once. A node of the window must come after the backdrop,
        // and any other node before it; the message tells which of the two went wrong.
        EXPECT_EQ(node.IsWithin(*window), picture > dimming)
            << node.Path()
            << (picture > dimming ? " is drawn over the backdrop" : " is dimmed by the backdrop");
    }
}

TEST_P(ModalWindows, LetNoPressOutsideThemPastTheBackdrop) {
    const Collider& catcher = backdrop->Get<Collider>();
    // The window's area is taken as the bounds of its visible parts. The backdrop is left out,
    // because it would cover every point and leave none to test.
    std::vector<Rect> parts;
    for (const Renderer* part : Drawing::InDrawingOrder()) {
        if (&part->Self() != backdrop && part->Self().IsWithin(*window) && Shows(*part))
            parts.push_back(part->Bounds());
    }
    const auto inWindow = [&](Vec2 point) {
        return std::ranges::any_of(parts, [point](const Rect& part) { return part.Contains(point); });
    };

    // A grid over the view, and the middle of every control outside the window.
    const Rect view = Camera::Main().View();
    std::vector<Vec2> points;
    for (int column = 0; column < 16; ++column) {
        // Takes the middle of each of 16 by 9 cells, 144 points in all; the first column lies at
        // 1/32 of the view's width and the last at 31/32.
        for (int row = 0; row < 9; ++row)
            points.push_back(view.Min + view.Size() * Vec2((column + 0.5f) / 16, (row + 0.5f) / 9));
    }
    // All layers are searched, not just those of the current mask, so a control that the mask
    // should keep out is tried too.
    for (const Collider* control : Physics::Overlapping(Shape::Box(view.Size(), view.Centre()), kAllLayers)) {
        if (!control->Self().IsWithin(*window))
            points.push_back(control->Bounds().Centre());
    }

    // A set, so a control that is hit at many points is reported once.
    std::set<std::string> reached;
    Vec2 outside{NAN};
    for (const Vec2& point : points) {
        // A control that only partly overlaps the view can have its centre outside it, where no
        // press can land.
        if (!view.Contains(point) || inWindow(point))
            continue;
        const std::vector<Collider*> hits = HitsAt(point);
        // Only the first hit matters, as that is the one nearest to the pointer. The backdrop has
        // to be it; no hit at all is a failure too.
        if (hits.empty() || hits[0] != &catcher)
            reached.insert(hits.empty() ? "nothing" : hits[0]->Self().Path());
        outside = point;
    }
    for (const std::string& path : reached)
        ADD_FAILURE() << "a press outside " << window->Path() << " reaches " << path;

    // And the backdrop keeps the press to itself, where a whitelist lets it have one at all.
    ASSERT_FALSE(std::isnan(outside.x));
    const auto before = InputControllerScript::ColliderID;
    game.Press(game.PixelAt(outside));
    const auto after = InputControllerScript::ColliderID;
    // The first slot either takes the backdrop's id or, where the press is refused, stays as it
    // was. The other slots must not change in either case.
    EXPECT_TRUE(after[0] == catcher.Id() || after[0] == before[0]);
    EXPECT_TRUE(std::equal(after.begin() + 1, after.end(), before.begin() + 1));
    game.Release();
}

TEST_P(ModalWindows, TakePressesOnTheirOwnControls) {
    for (const Collider* control : window->GetAll<Collider>()) {
        // The backdrop has its own test, and controls that are not live or have their centre out
        // of view cannot be pressed there.
        if (control == &backdrop->Get<Collider>() || !control->Live() ||
            !Camera::Main().View().Contains(control->Bounds().Centre()))
            continue;
        const std::vector<Collider*> hits = HitsAt(control->Bounds().Centre());
        ASSERT_FALSE(hits.empty()) << control->Self().Path();
        // The first hit need not be the control itself: another collider of the same window may
        // lie over its middle. Only the backdrop or something outside the window is a failure.
        EXPECT_TRUE(hits[0]->Self().IsWithin(*window) && hits[0] != &backdrop->Get<Collider>())
            << control->Self().Path() << " is behind " << hits[0]->Self().Path();
    }
}

// With an empty prefix the tests are called after the suite and the window, with MenuRules as the
// last part of the first case's name.
INSTANTIATE_TEST_SUITE_P(, ModalWindows, testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace parapet
