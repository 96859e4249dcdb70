#include "app/game.hpp"

#include "app/menu_scene.hpp"
#include "engine/scene/scenes.hpp"
#include "foundation/scene_manager.hpp"
#include "foundation/widgets/widget_prefabs.hpp"
#include "menu/main_menu.hpp"

namespace parapet {

void RegisterGame() {
    RegisterWidgetPrefabs();
    RegisterMenuPrefabs();
    Scenes::Register(SceneManagerScript::MainMenuSceneName, BuildMenuScene);
}

void LoadFirstScene() {
    SceneManagerScript::LoadScene(SceneManagerScript::MainMenuSceneName);
}

}  // namespace parapet
