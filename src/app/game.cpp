#include "app/game.hpp"

#include "engine/scene/scenes.hpp"
#include "foundation/scene_manager.hpp"
#include "foundation/widgets/widget_prefabs.hpp"

namespace parapet {

void RegisterGame() {
    RegisterWidgetPrefabs();
}

void LoadFirstScene() {
    SceneManagerScript::LoadScene(SceneManagerScript::MainMenuSceneName);
}

}  // namespace parapet
