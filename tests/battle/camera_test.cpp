/*
 * Drags the battle camera with a mouse or finger and checks where the view comes to rest.
 */
#include <gtest/gtest.h>

#include "battle/field/all.hpp"
#include "battle/hud/battle_camera.hpp"
#include "engine/graphics/camera.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

TEST(BattleCamera, StartsAtThePlayersEndAndStaysOnTheField) {
    Driver game;
    StartBattle(game, {.Player = Country::German, .Enemy = Country::Russian, .Length = 5});
    EXPECT_FLOAT_EQ(Camera::Main().View().Max.x, ALL::EdgeOf(Side::Right));
    // Dragging left pulls the view to the right, where the field has already ended, so nothing may
    // move.
    game.Drag({900, 400}, {300, 400});
    game.Wait(1);
    EXPECT_FLOAT_EQ(Camera::Main().View().Max.x, ALL::EdgeOf(Side::Right));
}

TEST(BattleCamera, FollowsTheFingerAndGlidesOn) {
    Driver game({.Input = Device::Finger});
    StartBattle(game, {.Length = 10});
    game.Press({900, 400});
    game.MoveTo({700, 400});
    game.MoveTo({660, 400});
    // Forty pixels move the camera one unit: 900 to 660 is 240 pixels, or 6 units.
    EXPECT_NEAR(Camera::Main().Position().x, 6, 0.01);
    game.Release();
    ASSERT_TRUE(game.WaitUntil([] { return !UIMoveCameraScript::IsCameraMovesCurrently; }));
    EXPECT_NEAR(Camera::Main().Position().x, 6 + 25, 0.5);
}

TEST(BattleCamera, ADragEndsWhereverThePointerIsReleased) {
    Driver game;
    StartBattle(game, {.Length = 10});
    game.Press({900, 400});
    game.MoveTo({700, 20});
    // Holding still before the release leaves no speed to glide on. The 200 pixels dragged give 5
    // units, and the later move must add nothing.
    game.Frames(3);
    game.Release();
    game.MoveTo({100, 400});
    EXPECT_NEAR(Camera::Main().Position().x, 5, 0.01);
    EXPECT_FALSE(UIMoveCameraScript::IsCameraMovesCurrently);
}

}  // namespace
}  // namespace parapet
