#pragma once

#include <string>
#include <string_view>

namespace parapet {

// The game's three scenes, and the only way from one to another.
struct SceneManagerScript {
    static constexpr const char* GameSceneName = "game";
    static constexpr const char* CampainSceneName = "CampainHexagons";
    static constexpr const char* MainMenuSceneName = "MainMenu";

    // Takes effect at the end of the frame.
    static void LoadScene(std::string_view sceneName);
    static const std::string& GetCurrentScene();
};

}  // namespace parapet
