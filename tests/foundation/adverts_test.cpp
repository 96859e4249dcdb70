#include "foundation/adverts/adverts.hpp"

#include <gtest/gtest.h>

#include "foundation/adverts/activity_checker.hpp"
#include "foundation/scene_manager.hpp"
#include "support/driver.hpp"
#include "support/widget_display.hpp"

namespace parapet {
namespace {

TEST(Adverts, ARewardIsPaidOnceAndNeverAfterItsScene) {
    Driver game;
    game.Start(BuildWidgetDisplay);
    game.Start(BuildWidgetDisplay);
    Time::SetScale(0);
    std::string paid;
    Adverts::ShowRewarded([&paid] { paid += "replaced"; });
    Adverts::ShowRewarded([&paid] { paid += "latest"; });
    game.Frames(3);
    EXPECT_EQ(paid, "latest");

    Adverts::ShowRewarded([&paid] { paid += "too late"; });
    Scenes::Load("Test");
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
    game.Wait(30);
    Scenes::Register(SceneManagerScript::CampainSceneName, BuildWidgetDisplay);
    SceneManagerScript::LoadScene(SceneManagerScript::CampainSceneName);
    game.Wait(30);
    tutorial = false;
    game.Tap("Yes");
    game.Wait(24.5f);
    EXPECT_FALSE(asked());
    game.Wait(1);
    EXPECT_TRUE(asked());
}

}  // namespace
}  // namespace parapet
