/*
 * Leads the player into an endless battle and sets that battle up. A front button stores the front
 * in `AtrictionModeData` and reveals the new-battle page. The page sends a picked difficulty to
 * `BattleData`, keeps the side to itself, and hands it to `StartNewBattle`, which derives both
 * countries, fills `BattleData` and loads the game scene. The functions at the end serve the New
 * and Load buttons and their question.
 */
#include "menu/fronts/attrition_window.hpp"

#include "engine/files.hpp"
#include "foundation/scene_manager.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "menu/common/front_selection.hpp"
#include "menu/common/menu_kit.hpp"
#include "state/attrition_records.hpp"
#include "state/battle_data.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

constexpr int kFieldLength = 10;
// Strikes are paid for in money, so the stock only has to outlast the battle.
constexpr int kEndlessStock = 999;

// The base class decides when to load and save; these overrides only name the record, which is
// separate from the campaign's.
class MM_AttrictionWindowScript final : public DifficultyLockWindowScript {
    DifficultyUnlocks LoadData() const override {
        return SaveLoadScript::LoadMainMenuAttrictionWindowSaveData();
    }
    void SaveData() const override { SaveLoadScript::SaveMainMenuAttrictionWindowScript({Data}); }
};

}  // namespace

void MM_NewAtrictionMenuScript::StartNewBattle(Side playerSide) {
    AtrictionModeData::ResetDirectory();
    AtrictionModeData::InitStartData();

    const Country player = CountryOf(AtrictionModeData::CurrentBattleName, playerSide);
    const Country enemy = CountryOf(AtrictionModeData::CurrentBattleName, Opposite(playerSide));
    BattleData::SetBattleMode(BattleData::BattleModes::Atriction);
    BattleData::SetPlayerCountry(player);
    BattleData::SetEnemyCountry(enemy);
    BattleData::SetAttackerAndDefenders(player, enemy);
    BattleData::SetFieldLength(kFieldLength);
    // Shares of the field, from 0 to 1: one trench at each end and one in the middle.
    BattleData::InitTrenchesPositionsProportionalFrom0To1({0, 0.5f, 1});
    BattleData::SetDefaultCharacts();
    for (SupportKind kind : kSupportKinds)
        BattleData::NumberOfSupportsInBattle[kind].Fill(kEndlessStock);
    BattleData::FORATRICTIONMODE_InitRemainingCrewsCount_StartCrewCountBeforeBattle();
    SceneManagerScript::LoadScene(SceneManagerScript::GameSceneName);
}

void BuildAttritionWindow(Node& window, Node& mainButtons) {
    window.Attach<MM_AttrictionWindowScript>();
    menu::AddHeading(window, MainMenuTexts::Attriction);

    Node& fronts = window.Add("Fronts");
    Node& newBattle = window.Add("NewBattleMenu");
    // MM_AM_AnyFrontButtonScript, as MM_AM_WestFrontButtonScript and MM_AM_EastFrontButtonScript.
    menu::AddFrontButtons(fronts, [&newBattle](Front front) {
        // The page holds a reference to `CurrentBattleName`, so the front is stored first and
        // whatever wakes with the page finds the new one.
        AtrictionModeData::SetCurrentBattleName(front);
        newBattle.SetActive(true);
    });
    menu::AddBackButton(fronts).Attach<BackButtonScript>(mainButtons, window);

    const NewGameMenu page{AtrictionModeData::CurrentBattleName,
                           {"MAINMENU_ArtictionDifficultyChanged", BattleData::SetDifficulty},
                           Difficulty::Hard,
                           MM_NewAtrictionMenuScript::StartNewBattle};
    page.Build(newBattle, fronts);
}

// Static, because the question's Yes calls it too, without a button at hand. It starts from `TR`,
// so the button must have been created, on a panel whose parent has a child "NewBattleMenu".
void MM_OpenNewAtrictionMenuButtonScript::OpenNewAttrictionMenuMenu() {
    Node& panel = TR->Parent();
    panel.Parent().Find("NewBattleMenu").SetActive(true);
    panel.SetActive(false);
}

// An empty folder counts as nothing to load. Existence is tested first, so a missing folder is not
// listed.
bool MM_LoadAttrictionMenuButtonScript::CanLoad() const {
    const std::string folder = AtrictionModeData::Directory();
    return Files::Exists(folder) && !Files::List(folder).empty();
}

// MM_WindowAskPlayerAboutStartNewAttrictionScript: the twin of the campaign window's question.
void BuildWindowAskPlayerAboutStartNewAttriction(Node& root) {
    BuildYesNoWindow(root, MainMenuTexts::WindowAskPlayerAboutStartNewAttriction,
                     MM_OpenNewAtrictionMenuButtonScript::OpenNewAttrictionMenuMenu);
}

}  // namespace parapet
