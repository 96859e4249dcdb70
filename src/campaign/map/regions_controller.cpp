/*
 * Opens the campaign scene, carries it into its first turn and decides when it may be saved.
 * OnCreate loads the state and builds the map; OnStart settles a finished battle, draws the result
 * and begins the turn. Regions, RegionScripts and CrewDataScripts run in parallel, one index
 * meaning the same region in all three. maySave_ stays off until OnStart is done and goes off
 * again on leaving.
 */
#include "campaign/map/regions_controller.hpp"

#include "campaign/ai/campaign_bot.hpp"
#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/top_panel.hpp"
#include "campaign/map/atlas_scenery.hpp"
#include "campaign/map/crew_data.hpp"
#include "campaign/map/map_prefabs.hpp"
#include "campaign/map/opening_deployment.hpp"
#include "campaign/map/region.hpp"
#include "campaign/orders/marks_panel.hpp"
#include "campaign/turn/encirclement.hpp"
#include "campaign/turn/end_game_controller.hpp"
#include "campaign/turn/settlement.hpp"
#include "campaign/turn/turn_change.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/scene_manager.hpp"
#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

bool IsResultPending() {
    return BattleData::WhoIsWon != Country::None;
}

// A result that came straight from the battle stands; the record on disk only says the same again.
void RestoreResultFromDisk() {
    if (IsResultPending() || !BattleQuitData::IsExistsBattleExitFile())
        return;
    if (const auto record = BattleQuitData::LoadBattleQuitData())
        RestoreBattleResult(*record);
}

}  // namespace

void RegionsControllerScript::OnCreate() {
    TR = Self();
    // Losing focus before OnStart has finished would otherwise save a campaign that is only half
    // set up.
    maySave_ = false;
    OpenCampaign();
    BuildMap();
}

// Everything is read here, before any other script of the scene looks at the campaign.
void RegionsControllerScript::OpenCampaign() {
    CampainDataScript::LoadOrInitCampainData();
    BattleData::LoadOrInitDataForCampain();
    EndGameCampainController::LoadStatistics();
    isTutorial_ = CampainDataScript::_BotDataForSave.DifficultyLevel == Difficulty::Tutorial;

    RestateTurn();
    // Must come before the regions are loaded, because a pending result decides both whether the
    // tutorial restarts and whether saved orders are kept.
    RestoreResultFromDisk();
    if (isTutorial_ && !IsResultPending())
        StartTutorialAfresh();
    else
        LoadRegions();
}

void RegionsControllerScript::LoadRegions() {
    // Without saved regions the campaign begins from the opening position.
    const auto saved = SaveLoadScript::LoadRegionData();
    if (!saved) {
        Regions = InitializateBeginOfWW1CrewsPositionsInMapScript::Init(CampainDataScript::CurrentCampainName);
        return;
    }
    Regions.clear();
    for (const SavingRegionData& record : *saved) {
        Regions.push_back({record});
        // The saved totals have no transition lists beside them here, so they are dropped to keep
        // the two in step. With a battle result pending they stay for OnStart to settle.
        if (!IsResultPending())
            Regions.back().DropOrders();
    }
}

// The tutorial's steps count on the opening position.
void RegionsControllerScript::StartTutorialAfresh() {
    const Front front = CampainDataScript::CurrentCampainName;
    Regions = InitializateBeginOfWW1CrewsPositionsInMapScript::Init(front);
    CampainDataScript::_CampainDataForSave.Fill(CampainDataForSave::ForNewCampaign(front));
    BattleData::SetDefaultCharacts();
    CampainDataScript::SetAttackersTag(CampainDataScript::PlayerRegionTag);
    // Repeated because the attacker has just been set to the player, after OpenCampaign had
    // already stated the turn.
    RestateTurn();
}

void RegionsControllerScript::BuildMap() {
    const Front front = CampainDataScript::CurrentCampainName;
    RegionsTR = Prefabs::Make(MapPrefabs::Regions[front], &Self());
    OtherCountriesTR = Prefabs::Make(MapPrefabs::OtherCountries[front], &Self());

    RegionScripts.clear();
    CrewDataScripts.clear();
    // Filled in the order of the children, which is also the sibling index that RegionScript uses.
    // The prefab needs as many children as there are records.
    for (Node* region : RegionsTR->Children()) {
        RegionScripts.emplace_back(region->Get<RegionScript>());
        CrewDataScripts.emplace_back(region->Find("CrewData").Get<CrewDataScript>());
    }
}

void RegionsControllerScript::OnStart() {
    Time::SetScale(1);
    // Leaves before anything is settled or drawn; maySave_ is still off, so the damaged save isn't
    // overwritten.
    if (SaveLoadScript::IsCampaignDamaged()) {
        QuitToMainMenu();
        return;
    }

    // Settled before the encirclement, the colours and the front line are worked out, so that they
    // all come from the records after the battle.
    if (IsResultPending()) {
        SettleBattle(Regions, BattleOutcome::Pending(), EndGameCampainController::Statistics);
        ChangeTurnSideAfterBattle(Regions);
    }
    EncirclementRegionsDetectControllerScript::IdentifyBritianAndGermanRegions(Regions);
    for (const Ref<RegionScript>& region : RegionScripts)
        region->ShowOwnerAndMark();
    BuildFrontLine(Self().Add("FrontLine"), CampainDataScript::CurrentCampainName, Regions);
    BeginTurn(0);
    EndGameCampainController::CalculateNumberOfRegionsBySide();
    EndGameCampainController::CheckVictoryForSomeSide();

    maySave_ = true;
    // Calls Save directly, not SaveIfPlayersTurn, so a computer's turn that begins here is
    // recorded too.
    Save();
}

void RegionsControllerScript::RefreshRegions(float time) {
    for (const Ref<CrewDataScript>& region : CrewDataScripts)
        region->Refresh(time);
}

void RegionsControllerScript::BeginTurn(float counterTime) {
    RefreshRegions(counterTime);
    InventoryTopPanelInfoScript::UpdateAllTexts();
    AddMarkPanelScript::MarksValueChanged();
    CampainUIScript::ChangeInputCollidersLayer(CampainDataScript::AttackersTag);
    // The routine belongs to the bot's script, so that script must exist by the time a turn
    // begins.
    if (!IsPlayersTurn())
        CampainBotScript::This->StartRoutine(CampainBotScript::StartTurnCoroutuine());
}

void RegionsControllerScript::Save(const std::optional<BattleQuitData>& unsettledBattle) {
    if (!maySave_)
        return;
    SaveLoadScript::SaveCampaign({Regions.begin(), Regions.end()}, EndGameCampainController::Statistics,
                                 unsettledBattle);
    // Once a battle is written as unsettled, later saves are blocked. Losing focus on the way into
    // the battle would otherwise replace that record with one that doesn't mention it.
    maySave_ = !unsettledBattle;
}

// The computer's turn is saved only before it is planned. Loading then replays it, where a later save would
// have it receive its reinforcements a second time.
void RegionsControllerScript::SaveIfPlayersTurn() {
    if (IsPlayersTurn())
        Save();
}

void RegionsControllerScript::OnFocusChanged(bool focused) {
    if (!focused)
        SaveIfPlayersTurn();
}

void RegionsControllerScript::OnQuit() {
    SaveIfPlayersTurn();
}

void RegionsControllerScript::SaveAndQuitToMainMenu() {
    // Has to come first, as QuitToMainMenu turns saving off and resets the campaign.
    SaveIfPlayersTurn();
    QuitToMainMenu();
}

void RegionsControllerScript::QuitToMainMenu() {
    // Switched off before the countries and campaign data are cleared, so that a quit or loss of
    // focus while the menu loads can't save the emptied state.
    maySave_ = false;
    BattleData::SetPlayerCountry(Country::None);
    BattleData::SetEnemyCountry(Country::None);
    CampainDataScript::ResetClassInQuitToMainMenu();
    SceneManagerScript::LoadScene(SceneManagerScript::MainMenuSceneName);
}

}  // namespace parapet
