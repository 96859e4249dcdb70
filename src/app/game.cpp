#include "app/game.hpp"

#include "app/attrition_wiring.hpp"
#include "app/battle_scene.hpp"
#include "app/campaign_scene.hpp"
#include "app/menu_scene.hpp"
#include "campaign/hud/hud_prefabs.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/turn/end_game_controller.hpp"
#include "engine/scene/scenes.hpp"
#include "foundation/adverts/activity_checker.hpp"
#include "foundation/input/input_controller.hpp"
#include "foundation/scene_manager.hpp"
#include "foundation/widgets/widget_prefabs.hpp"
#include "menu/main_menu.hpp"

namespace parapet {
namespace {

InputControllerScript::Whitelist ChooseWhitelist() {
    const bool isMap = SceneManagerScript::GetCurrentScene() == SceneManagerScript::CampainSceneName;
    if (isMap && EndGameCampainController::IsCampainEnded)
        return EndGameCampainController::InputData::IsEnabledForInput;
    return {};
}

}  // namespace

void RegisterGame() {
    RegisterWidgetPrefabs();
    RegisterBattlePrefabs();
    RegisterCampaignPrefabs();
    RegisterMenuPrefabs();
    WireAttrition();
    UserInputActivityCheckerScript::IsTutorialCampaign = RegionsControllerScript::IsTutorial;
    Scenes::Register(SceneManagerScript::MainMenuSceneName, BuildMenuScene);
    Scenes::Register(SceneManagerScript::CampainSceneName, BuildCampaignScene);
    Scenes::Register(SceneManagerScript::GameSceneName, BuildBattleScene);
    InputControllerScript::ChooseWhitelist = ChooseWhitelist;
}

void LoadFirstScene() {
    SceneManagerScript::LoadScene(SceneManagerScript::MainMenuSceneName);
}

}  // namespace parapet
