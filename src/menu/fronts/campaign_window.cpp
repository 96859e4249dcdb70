#include "menu/fronts/campaign_window.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/scene_manager.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "menu/common/front_selection.hpp"
#include "menu/common/menu_kit.hpp"
#include "menu/fronts/new_game_menu.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

constexpr const char* kQuestionTemplate = "Prefabs/MainMenuPrefabs/WindowAskPlayerAboutStartNewCampain";

class MainMenuCampainWindowScript final : public DifficultyLockWindowScript {
public:
    enum class Page { Fronts, NewOrLoad, NewCampaign };

    static inline Ref<Node> TR;

    // The pages are found by name whenever one is shown, so the New/Load page is a plain node: it needs no
    // MM_CW_NewAndLoadButtonsMenuScript to be reached while hidden, nor InitMeFromMainMenuCampainWidnowScript.
    static void Show(Page page) {
        TR->Find("Buttons1").SetActive(page == Page::Fronts);
        TR->Find("NewAndLoadButtonsMenu").SetActive(page == Page::NewOrLoad);
        TR->Find("NewCampainMenu").SetActive(page == Page::NewCampaign);
    }

private:
    void OnCreate() override { TR = Self(); }
    DifficultyUnlocks LoadData() const override { return SaveLoadScript::LoadMainMenuCampainWindowSaveData(); }
    void SaveData() const override { SaveLoadScript::SaveMainMenuCampainWindowScript({Data}); }
};

using Page = MainMenuCampainWindowScript::Page;

// Leaves the window so that the next visit begins at the fronts.
class CW_BackButtonScript final : public BackButtonScript {
public:
    using BackButtonScript::BackButtonScript;

private:
    void ButtonClicked() override { MainMenuCampainWindowScript::Show(Page::Fronts); }
};

class MAINMENU_LoadCampainButtonScript final : public LoadButtonScript {
    bool CanLoad() const override { return SaveLoadScript::IsCampaignLoadable(); }

    void Clicked() override {
        // Stored at once: a difficulty that was picked and abandoned in this window must not reach the map.
        const BotDataForSave& opponent = CampainDataScript::_BotDataForSave = SaveLoadScript::LoadBotData();
        CampainDataScript::SetEnemyTag(opponent.BotsTag);
        CampainDataScript::SetPlayerTag(opponent.PlayerTag);
        CampainDataScript::SetAttackersTag(opponent.IsBotsTurn ? opponent.BotsTag : opponent.PlayerTag);
        SceneManagerScript::LoadScene(SceneManagerScript::CampainSceneName);
    }
};

// The New button. It asks first when the front already has a campaign.
class MAINMENU_OpenNewCampainMenuButtonScript final : public ButtonScript {
public:
    static void OpenNewCampainMenu() { MainMenuCampainWindowScript::Show(Page::NewCampaign); }

private:
    void Clicked() override {
        constexpr Vec3 kBeforeCamera{0, 0, 0.5f};
        if (SaveLoadScript::CampaignFolderExists())
            Prefabs::Make(kQuestionTemplate, &MainMenuCampainWindowScript::TR->Parent(),
                          Camera::Main().Position() + kBeforeCamera);
        else
            OpenNewCampainMenu();
    }
};

struct MAINMENU_NewCampainControllerScript {
    static void SetCurrentDifficultyState(Difficulty newState) {
        CampainDataScript::_PlayerBotDataForSave.DifficultyLevel = Difficulty::Easy;
        CampainDataScript::_BotDataForSave.DifficultyLevel = newState;
    }

    // A campaign is named after its front, so the menu has no MAINMENU_CampainNameInputFieldScript.
    static void StartNewCampain(Side playerSide) {
        // The map would mix whatever is left of the old campaign into the new one.
        if (!SaveLoadScript::ResetCampaignFolder())
            return;
        const Difficulty difficulty = CampainDataScript::_BotDataForSave.DifficultyLevel;
        CampainDataScript::ResetClassInQuitToMainMenu();
        SetCurrentDifficultyState(difficulty);
        CampainDataScript::SetPlayerTag(TagOf(playerSide));
        CampainDataScript::SetEnemyTag(TagOf(Opposite(playerSide)));
        SceneManagerScript::LoadScene(SceneManagerScript::CampainSceneName);
    }
};

void BuildNewOrLoad(Node& page) {
    constexpr Vec2 kButtonSize{5.8f, 1.9f};
    page.SetActive(false);
    ui::Panel(page.Add("Panel", {0, -0.8f}), {14.4f, 13.6f});
    menu::AddChosenFrontName(page, {0, 4.6f}, CampainDataScript::CurrentCampainName);
    menu::AddChosenFrontPicture(page, {0, -0.1f}, CampainDataScript::CurrentCampainName);
    ui::Button<MAINMENU_OpenNewCampainMenuButtonScript>(
        page.Add("NewButton"), {-3.15f, -5.4f},
        {.Size = kButtonSize, .Caption = MainMenuTexts::NewCampainButton, .TextSize = 0.9f});
    ui::Button<MAINMENU_LoadCampainButtonScript>(page.Add("LoadButton"), {3.15f, -5.4f},
                                                 {.Size = kButtonSize,
                                                  .Face = ui::Face::Go,
                                                  .Caption = MainMenuTexts::LoadCampainButton,
                                                  .TextSize = 0.9f});
}

}  // namespace

void BuildCampaignWindow(Node& window, Node& mainButtons) {
    using Controller = MAINMENU_NewCampainControllerScript;
    window.Attach<MainMenuCampainWindowScript>();
    menu::AddHeading(window, MainMenuTexts::CampainButton);

    // MM_CW_CampaignButtonScript, as MM_CW_WestFrontCampaignButtonScript and
    // MM_CW_EastFrontCampaignButtonScript: the front is its IndexOfCampaignNameInCampainDataScript.
    Node& fronts = window.Add("Buttons1");
    menu::AddFrontButtons(fronts, [](Front front) {
        CampainDataScript::InitCurrentCampainName(front);
        MainMenuCampainWindowScript::Show(Page::NewOrLoad);
    });
    menu::AddBackButton(fronts).Attach<CW_BackButtonScript>(mainButtons, window);

    Node& newOrLoad = window.Add("NewAndLoadButtonsMenu");
    BuildNewOrLoad(newOrLoad);
    menu::AddBackButton(newOrLoad).Attach<CW_BackButtonScript>(mainButtons, window);

    const NewGameMenu newCampaign{CampainDataScript::CurrentCampainName,
                                  {"MAINMENU_DifficultyChanged", Controller::SetCurrentDifficultyState},
                                  Difficulty::Tutorial,
                                  Controller::StartNewCampain};
    newCampaign.Build(window.Add("NewCampainMenu"), fronts);
}

// WindowAskPlayerAboutStartNewCampainScript: asks before a new campaign takes the place of a saved one.
void RegisterCampaignWindowPrefabs() {
    Prefabs::Register(kQuestionTemplate, [](Node& root) {
        BuildYesNoWindow(root, MainMenuTexts::WindowAskPlayerAboutStartNewCampain,
                         MAINMENU_OpenNewCampainMenuButtonScript::OpenNewCampainMenu);
    });
}

}  // namespace parapet
