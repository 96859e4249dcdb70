/*
 * Counts real seconds in a static timer and, once they exceed kPatience on the campaign map,
 * broadcasts a request for an interstitial.
 */
#include "foundation/adverts/activity_checker.hpp"

#include "engine/scene/scenes.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/adverts/singleton.hpp"
#include "foundation/scene_manager.hpp"

namespace parapet {
namespace {

constexpr float kPatience = 25;

}  // namespace

void UserInputActivityCheckerScript::OnCreate() {
    // A second copy must not run, as both would add to the one shared timer and double its speed.
    if (BecomeSingleton(GO, Self()))
        Scenes::KeepAcrossLoads(Self());
    else
        SetEnabled(false);
}

void UserInputActivityCheckerScript::OnFrame() {
    LastActivityDeltaTime += Time::UnscaledDelta();
    const bool onMap = SceneManagerScript::GetCurrentScene() == SceneManagerScript::CampainSceneName;
    if (LastActivityDeltaTime <= kPatience || !onMap)
        return;
    // A tutorial starts the wait afresh, so no advert follows the moment it ends.
    if (IsTutorialCampaign && IsTutorialCampaign())
        ResetLastActivityDeltaTime();
    else
        ShowInterstitialAd();
}

void UserInputActivityCheckerScript::ShowInterstitialAd() {
    ResetLastActivityDeltaTime();
    Adverts::ShowInterstitial();
}

}  // namespace parapet
