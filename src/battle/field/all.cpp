/*
 * Sets up the geometry that the whole battle shares, and brings the battle to its end. OnCreate
 * finds the scene's main nodes, has the ground and sky laid, and fills the static fields, which
 * hold nothing useful before that. BattleEnded accepts the first result, books it and starts
 * SlowDownTime, which brings time to a stop, announces a pause and opens the results window.
 * LoadNewScene then chooses where to go by the battle's mode.
 */
#include "battle/field/all.hpp"

#include "battle/field/scenery.hpp"
#include "battle/hooks.hpp"
#include "battle/hud/draw_timer.hpp"
#include "battle/hud/pause_menu.hpp"
#include "battle/hud/results_window.hpp"
#include "battle/sound/footsteps.hpp"
#include "battle/world.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/scene_manager.hpp"
#include "state/battle_data.hpp"
#include "state/battle_quit.hpp"

namespace parapet {
namespace {

using Modes = BattleData::BattleModes;

constexpr float kTutorialDepth = 0.02f;

// From the ground's bottom and top to the band in which men walk, and from its ends to the goals.
constexpr float kLowestManAboveBottom = 3;
constexpr float kHighestManBelowTop = 0.5f;
constexpr float kGoalInsideEdge = 1;

// The window becomes a child of the UI node and takes its x and y, so that it moves with the
// camera; the z decides what it covers.
void ShowInView(std::string_view prefab, float z) {
    Prefabs::Make(prefab, &ALL::UI(), Vec3{Vec2{ALL::UI().Position()}, z});
}

}  // namespace

Node& ALL::UI() {
    // This searches from TR, so it works once OnCreate has set that.
    return TR->Find("Main Camera And UI/UI");
}

void ALL::OnCreate() {
    This = this;
    TR = Self();
    BattlefieldTR = Self().Find("BattlefieldController");
    SkyTR = BattlefieldTR->Find("Sky");
    FieldTR = BattlefieldTR->Find("Field");
    PlayerLayer = BattleData::PlayerLayer;
    EnemyLayer = BattleData::EnemyLayer;

    const float halfView = Camera::Main().HalfWidth();
    // This comes before the lines below, since the sky, the men's band and the goals are all
    // reckoned from the area's corners.
    GameplayArea = LoadAndSetFieldPrefabs(*FieldTR, Self().Find("BackgroundController"),
                                          BattleData::FieldLengthAsNumberOfFieldPrefabs, halfView);
    LoadAndSetSkyPrefabs(*SkyTR, GameplayArea[1], halfView);
    HumanUnitsAvaliableAreaY = {GameplayArea[0].y + kLowestManAboveBottom,
                                GameplayArea[1].y - kHighestManBelowTop};
    // A field from x = 0 to x = 60 has its goals at 1 and 59.
    VictoryPointsX = {GameplayArea[0].x + kGoalInsideEdge, GameplayArea[1].x - kGoalInsideEdge};
}

void ALL::OnStart() {
    GameScene_PauseMenuScript::InitGameplayValues();
    if (BattleData::IsTutorial())
        ShowInView(kTutorialPrefab, UI().Position().z + kTutorialDepth);
    if (BattleData::BattleMode == Modes::Atriction)
        AttritionHooks::InstantiateMe();
}

void ALL::OnDestroy() {
    BattleData::PurchasedCrewsData::ResetData();
}

// The record counts the battle as lost, in case the game is closed before it has ended.
void ALL::OnFocusChanged(bool focused) {
    // Once the battle has ended its real result is booked, and a record of a loss must not be
    // written over it.
    if (!focused && !ended_ && BattleData::BattleMode == Modes::Campain && !BattleData::IsTutorial())
        BattleQuitData::SaveBattleQuitData(BattleQuitData::OfCurrentBattle());
}

void ALL::BattleEnded(Country whoIsWin, float stoptime) {
    // The flag is set and its old value tested in one step, so a second call leaves before it can
    // book another result or start another slowdown.
    if (std::exchange(This->ended_, true))
        return;
    if (BattleData::BattleMode == Modes::Atriction)
        AttritionHooks::GameEnded();
    FootstapsAudioControllerScript::BattleEnded();
    Adverts::ShowInterstitial();
    // From here on input reaches just the modal colliders, so the field cannot be played while
    // time runs down.
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::ModalMask);
    BattleData::BattleEnded(whoIsWin);
    This->StartRoutine(This->SlowDownTime(stoptime));
}

Routine ALL::SlowDownTime(float stopTime) {
    // Real time is counted, because scaled time would slow down along with the game and stretch
    // the wait. With 0.05 of 0.2 seconds left the scale is 0.25. A stop time of zero skips the
    // loop and its division.
    for (float left = stopTime; left > 0; left -= Time::UnscaledDelta()) {
        Time::SetScale(left / stopTime);
        co_await NextFrame{};
    }
    // The last pass leaves a small scale above zero, so the full stop is set here.
    Time::SetScale(0);
    // The field stands still for good, so its engines and the countdown's warning fall silent as in a pause.
    DrawTimerScript::StopAudio();
    Messenger<bool>::Broadcast(GameEvent::GAME_SCENE_PAUSE, true, MessengerMode::DONT_REQUIRE_LISTENER);
    ShowInView(WindowBattleEndedStatsScript::kPrefab, world::kResultsWindowZ);
}

void ALL::LoadNewScene() {
    // The campaign is entered with the battle's data as it stands; the other modes clear the data
    // and the countries before the menu loads.
    if (BattleData::BattleMode == Modes::Campain) {
        SceneManagerScript::LoadScene(SceneManagerScript::CampainSceneName);
        return;
    }
    BattleData::ResetDataAfterBattle();
    BattleData::ResetCountriesAfterBattle();
    SceneManagerScript::LoadScene(SceneManagerScript::MainMenuSceneName);
}

}  // namespace parapet
