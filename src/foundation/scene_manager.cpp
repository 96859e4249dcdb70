/*
 * Passes scene changes to the engine by name, and resets the activity time at each, as
 * CastAndAnnounce does for presses.
 */
#include "foundation/scene_manager.hpp"

#include "engine/scene/scenes.hpp"
#include "foundation/adverts/activity_checker.hpp"

namespace parapet {

void SceneManagerScript::LoadScene(std::string_view sceneName) {
    Scenes::Load(std::string(sceneName));
    UserInputActivityCheckerScript::ResetLastActivityDeltaTime();
}

const std::string& SceneManagerScript::GetCurrentScene() {
    return Scenes::Current();
}

}  // namespace parapet
