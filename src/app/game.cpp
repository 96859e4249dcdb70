/*
 * Joins the prefabs, scenes and hooks into one game. RegisterGame gives each scene's builder to
 * Scenes under a name, so it has to run before LoadFirstScene, which asks for the menu by that
 * name. It also hands ChooseWhitelist to the input controller, which thereby learns which controls
 * may answer in the current scene.
 */
#include "app/game.hpp"

#include "app/attrition_wiring.hpp"
#include "app/battle_scene.hpp"
#include "app/campaign_scene.hpp"
#include "app/menu_scene.hpp"
#include "battle/hooks.hpp"
#include "campaign/hud/hud_prefabs.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/turn/end_game_controller.hpp"
#include "engine/scene/scenes.hpp"
#include "foundation/adverts/activity_checker.hpp"
#include "foundation/input/input_controller.hpp"
#include "foundation/scene_manager.hpp"
#include "foundation/widgets/widget_prefabs.hpp"
#include "menu/main_menu.hpp"
#include "state/battle_data.hpp"
#include "tutorial/battle_tutorial.hpp"
#include "tutorial/campaign_tutorial.hpp"

namespace parapet {
namespace {

// A running tutorial's list comes first, then, on the map, the list for an ended campaign;
// otherwise the Whitelist is empty. The lambdas look into InputData at each call, so a change made
// by the tutorial counts at once, without a new choice.
InputControllerScript::Whitelist ChooseWhitelist() {
    const bool isMap = SceneManagerScript::GetCurrentScene() == SceneManagerScript::CampainSceneName;
    const bool isBattle = SceneManagerScript::GetCurrentScene() == SceneManagerScript::GameSceneName;
    if (isBattle && BattleData::IsTutorial())
        return [](int id) { return TutorialGameControllerScript::InputData.IsEnabledForInput(id); };
    if (isMap && RegionsControllerScript::IsTutorial())
        return [](int id) { return TutorialCampainControllerScript::InputData.IsEnabledForInput(id); };
    if (isMap && EndGameCampainController::IsCampainEnded)
        return EndGameCampainController::InputData::IsEnabledForInput;
    return {};
}

void WireTutorials() {
    TutorialCampainControllerScript::RegisterPrefab();
    TutorialGameControllerScript::RegisterPrefab();
    UserInputActivityCheckerScript::IsTutorialCampaign = RegionsControllerScript::IsTutorial;
    // Asked anew each time, so the battle gets the tutorial's present answer and not the one at
    // registration.
    BattleTutorialHooks::IsDrawTimerCouldBeEnabled = [] {
        return TutorialGameControllerScript::IsDrawTimerCouldBeEnabled;
    };
}

}  // namespace

void RegisterGame() {
    RegisterWidgetPrefabs();
    RegisterBattlePrefabs();
    RegisterCampaignPrefabs();
    RegisterMenuPrefabs();
    WireAttrition();
    WireTutorials();
    Scenes::Register(SceneManagerScript::MainMenuSceneName, BuildMenuScene);
    Scenes::Register(SceneManagerScript::CampainSceneName, BuildCampaignScene);
    Scenes::Register(SceneManagerScript::GameSceneName, BuildBattleScene);
    InputControllerScript::ChooseWhitelist = ChooseWhitelist;
}

void LoadFirstScene() {
    SceneManagerScript::LoadScene(SceneManagerScript::MainMenuSceneName);
}

}  // namespace parapet
