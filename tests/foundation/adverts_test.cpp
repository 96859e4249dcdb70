/*
 * Checks when adverts pay, when an idle player is offered one, and where the advert console is
 * drawn. ScriptedNetwork stands in for the advertising SDK: it records what is shown and keeps the
 * video callbacks, so that a test can end a video as it likes. Where it is not installed, the
 * tests run the adverts on what is there by default and judge by rewards and log lines. The
 * console test uses a whole battle scene to compare bounds and drawing order.
 */
#include "foundation/adverts/adverts.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/drawing.hpp"
#include "engine/graphics/renderer.hpp"
#include "foundation/adverts/activity_checker.hpp"
#include "foundation/adverts/ad_sdk.hpp"
#include "foundation/adverts/console.hpp"
#include "foundation/input/layers.hpp"
#include "foundation/scene_manager.hpp"
#include "support/battle_player.hpp"
#include "support/driver.hpp"
#include "support/widget_display.hpp"

namespace parapet {
namespace {

// An advertising network whose videos end as the test says.
class ScriptedNetwork final : public AdSdk {
public:
    // Installed for the object's lifetime. Declared before the Driver, it is destroyed after it,
    // so the game never outlives its network.
    ScriptedNetwork() { Install(this); }
    ~ScriptedNetwork() override { Install(nullptr); }

    void Initialise(const std::string&, int, InitialisationListener&) override {}
    void Cache(Code) override {}
    bool IsLoaded(Code) const override { return HasAdverts; }
    void Show(Code code) override { Shown.push_back(code); }
    void Destroy(Code) override {}
    void MuteVideosIfCallsMuted(bool) override {}

    void SetCallbacks(Code type, Callbacks* callbacks) override {
        // Stays null until the adverts register for rewarded videos, so a scene must have been
        // started before a test calls through it.
        if (type == RewardedVideo)
            Video = callbacks;
    }

    bool HasAdverts = false;
    std::vector<Code> Shown;
    Callbacks* Video = nullptr;
};

TEST(Adverts, OnlyAVideoWatchedToItsEndPaysAndABannerIsShownOnce) {
    ScriptedNetwork network;
    Driver game;
    game.Start(BuildWidgetDisplay);
    // Starting the scene a second time would show up below as double payments or a second banner
    // if anything were left registered twice.
    game.Start(BuildWidgetDisplay);
    int paid = 0;
    Adverts::ShowRewarded([&paid] { ++paid; });
    // With no advert loaded nothing is shown, and this request is not kept for later either: the
    // total below stays at 1.
    EXPECT_TRUE(network.Shown.empty());

    network.HasAdverts = true;
    Adverts::ShowRewarded([&paid] { ++paid; });
    // Closed without Finished pays nothing, and the reward of that showing must not be paid by the
    // next one.
    network.Video->OnAdEvent(AdSdk::Event::Closed);
    EXPECT_EQ(paid, 0);

    Adverts::ShowRewarded([&paid] { ++paid; });
    network.Video->OnAdEvent(AdSdk::Event::Finished);
    // The repeated event finds the reward already taken.
    network.Video->OnAdEvent(AdSdk::Event::Finished);
    EXPECT_EQ(paid, 1);

    network.Shown.clear();
    Adverts::ShowBanner("top");
    EXPECT_EQ(network.Shown, std::vector{AdSdk::BannerTop});
}

TEST(Adverts, ARewardIsPaidOnceAndNeverAfterItsScene) {
    Driver game;
    game.Start(BuildWidgetDisplay);
    game.Start(BuildWidgetDisplay);
    // Rewards must arrive even while the game's time stands still.
    Time::SetScale(0);
    std::string paid;
    Adverts::ShowRewarded([&paid] { paid += "replaced"; });
    // A second request before the first has paid replaces it, so only this one is paid.
    Adverts::ShowRewarded([&paid] { paid += "latest"; });
    game.Frames(3);
    EXPECT_EQ(paid, "latest");

    Adverts::ShowRewarded([&paid] { paid += "too late"; });
    Scenes::Load("Test");
    // Carries out the load at once. The scene that asked is gone before the frames in which its
    // reward would have come.
    Scenes::LoadRequested();
    game.Frames(3);
    EXPECT_EQ(paid, "latest");
}

TEST(Adverts, OnlyIdlingOnTheMapOfARealCampaignAsksForAnInterstitial) {
    Driver game;
    bool tutorial = true;
    UserInputActivityCheckerScript::IsTutorialCampaign = [&tutorial] { return tutorial; };
    const auto asked = [&game] { return game.Logged("Interstitial NOT loaded"); };
    game.Start(BuildWidgetDisplay);
    // Thirty idle seconds are more than enough on the map, but this is another scene; the next
    // thirty are on the map, but in the tutorial.
    game.Wait(30);
    Scenes::Register(SceneManagerScript::CampainSceneName, BuildWidgetDisplay);
    SceneManagerScript::LoadScene(SceneManagerScript::CampainSceneName);
    game.Wait(30);
    tutorial = false;
    game.Tap("Yes");
    // The tap counts as activity. After 24.5 idle seconds nothing is asked for, after 25.5 it is,
    // so the limit lies between.
    game.Wait(24.5f);
    EXPECT_FALSE(asked());
    game.Wait(1);
    EXPECT_TRUE(asked());
}

// However long its report grows, the console covers none of the battle's buttons, ready or not, and a window
// that opens hides it with all else.
TEST(Console, StandsClearOfTheControlsAndBehindWindows) {
    Driver game;
    StartBattle(game, {.PlayerCrews = {4, 2, 1, 1, 1, 1}, .PlayerSupports = {3, 2, 0, 1}});
    for (int report = 0; report < 9; ++report)
        ConsoleScript::Log("RewardedVideo finished");
    game.Frames();
    Drawing::Cull();
    const Renderer& strip = ConsoleScript::GO->Find("Strip").Get<Renderer>();
    int controls = 0;
    for (const Collider* control : Scenes::Root().GetAll<Collider>()) {
        // Only active input colliders less than three units high count as controls; taller ones
        // are left out.
        if (control->Self().ActiveInHierarchy() && control->Self().Layer() == Layers::InputColliders &&
            control->Bounds().Size().y < 3) {
            EXPECT_FALSE(control->Bounds().Overlaps(strip.Bounds())) << control->Self().Path();
            ++controls;
        }
    }
    // Keeps the loop from passing because it found nothing to check.
    EXPECT_GE(controls, 12);

    game.Tap("PauseButton");
    game.Frames();
    Drawing::Cull();
    const std::vector<Renderer*>& order = Drawing::InDrawingOrder();
    const auto dimming = std::ranges::find(order, &game.Find("PauseMenu/Backdrop").Get<Renderer>());
    // Earlier in the order means drawn beneath. Were the strip not drawn at all, find would give
    // the end and the check would fail.
    EXPECT_LT(std::ranges::find(order, &strip), dimming);
}

}  // namespace
}  // namespace parapet
