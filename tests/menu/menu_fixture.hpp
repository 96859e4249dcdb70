#pragma once

#include <gtest/gtest.h>

#include "foundation/scene_manager.hpp"
#include "support/driver.hpp"

namespace parapet {

inline void TapInTurn(Driver& game, std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths) {
        game.Tap(path);
        // Time for a video to end, or for a scene to load.
        game.Frames(2);
    }
}

// The menu of a first start. The other two scenes are empty, so a test sees just what the menu hands to them.
class Menu : public testing::Test {
protected:
    Menu() {
        Scenes::Register(SceneManagerScript::GameSceneName, [](Node&) {});
        Scenes::Register(SceneManagerScript::CampainSceneName, [](Node&) {});
        game.Start();
    }

    void Tap(std::initializer_list<std::string_view> paths) { TapInTurn(game, paths); }

    Driver game;
};

}  // namespace parapet
