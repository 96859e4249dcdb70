/*
 * Builds the menu below one root and switches from its first screen to its windows.
 * `BuildMainMenu` attaches `MainMenuScript` to the root, then adds "MainButtons" and the windows
 * under "Windows". `OpenWindow` finds them by these names through `TR`, so `OnCreate` must have
 * run before a button is pressed.
 */
#include "menu/main_menu.hpp"

#include "engine/platform/application.hpp"
#include "foundation/input/layers.hpp"
#include "menu/custom_battle/custom_battle_prefabs.hpp"
#include "menu/custom_battle/single_game_window.hpp"
#include "menu/fronts/attrition_window.hpp"
#include "menu/fronts/campaign_window.hpp"
#include "menu/main_buttons.hpp"
#include "menu/rules/rules_window.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

void MainMenuScript::OpenWindow(std::string_view name) {
    TR->Find("Windows").Find(name).SetActive(true);
    MainButtons().SetActive(false);
}

void MainMenuScript::OnCreate() {
    // Written back at once, so that the file exists from the first start on.
    MainMenuSingleGameWindowScript::LoadOrInitSingleGameSaveData();
    SaveLoadScript::SaveMainMenuSingleGameWindowScript(MainMenuSingleGameWindowScript::_SingleGameSaveData);
    Application::SetTargetFrameRate(kFrameRate);
    TR = Self();
    // Before any label is shown, and so that a menu which closes at once saves the language that it found.
    LoadData();
}

void MainMenuScript::OnStart() {
    Time::SetScale(1);
}

void MainMenuScript::OnDestroy() {
    // Read from `Language` itself, where the language button changes it, so no second copy has to
    // be kept in step.
    SaveLoadScript::SaveMainMenuData({Language::SelectedLanguageIndex});
}

void MainMenuScript::LoadData() {
    Language::SetLanguageAndInit(SaveLoadScript::LoadMainMenuData().LanguageIndex);
}

void BuildMainMenu(Node& root) {
    root.SetLayer(Layers::InputColliders).Attach<MainMenuScript>();
    Node& mainButtons = root.Add("MainButtons");
    BuildMainButtons(mainButtons);

    Node& windows = root.Add("Windows");
    // Deactivated before it is filled, so that scripts do not wake half-built:
    // `DifficultyLockWindowScript::OnEnable`, for one, needs a page that is added after it.
    const auto addWindow = [&windows](const char* name) -> Node& { return windows.Add(name).SetActive(false); };
    // Both nodes are made before either is filled, because the front selection is given the window
    // that follows it.
    Node& frontSelection = addWindow("SingleGameFrontSelectionWindow");
    Node& singleGame = addWindow("SingleGameWindow");
    BuildSingleGameFrontSelection(frontSelection, singleGame, mainButtons);
    BuildSingleGameWindow(singleGame, mainButtons);
    BuildCampaignWindow(addWindow("CampainWindow"), mainButtons);
    BuildAttritionWindow(addWindow("BattleOfAttrictionWindow"), mainButtons);
}

void RegisterMenuPrefabs() {
    RegisterCustomBattlePrefabs();
    RegisterCampaignWindowPrefabs();
    RegisterRulesPrefab();
}

}  // namespace parapet
