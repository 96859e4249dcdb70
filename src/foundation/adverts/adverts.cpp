/*
 * Turns advert requests into broadcasts, so that callers need not know the scripts that answer
 * them, and adds those scripts to a scene. The message types match those with which the scripts
 * listen.
 */
#include "foundation/adverts/adverts.hpp"

#include "foundation/adverts/activity_checker.hpp"
#include "foundation/adverts/ad_scripts.hpp"
#include "foundation/adverts/console.hpp"
#include "foundation/bus/messenger.hpp"

namespace parapet {
namespace {

constexpr MessengerMode kOptional = MessengerMode::DONT_REQUIRE_LISTENER;

}  // namespace

void Adverts::ShowBanner(const std::string& position) {
    Messenger<std::string>::Broadcast(GameEvent::Ads::SHOW_BANNER, position, kOptional);
}

void Adverts::DestroyBanner() {
    Messenger<>::Broadcast(GameEvent::Ads::DESTROY_BANNER, kOptional);
}

void Adverts::ShowInterstitial() {
    Messenger<>::Broadcast(GameEvent::Ads::SHOW_INTERSTITIAL, kOptional);
}

void Adverts::ShowRewarded(const Reward& reward) {
    Messenger<Reward>::Broadcast(GameEvent::Ads::SHOW_REWARD_AD, reward, kOptional);
}

// Each script gets a node of its own, because claiming and keeping act on the whole node: the
// banner's ends with its scene, while the interstitial's is kept across loads.
void AddAdvertServices(Node& sceneRoot) {
    BuildConsole(sceneRoot.Add("Console"));
    sceneRoot.Add("ActivityChecker").Attach<UserInputActivityCheckerScript>();
    sceneRoot.Add("AdInit").Attach<AdInitScript>();
    sceneRoot.Add("AdBanner").Attach<AdBannerScript>();
    sceneRoot.Add("AdInterstitial").Attach<AdInterstitialScript>();
    sceneRoot.Add("AdRewarded").Attach<AdRewardedScript>();
}

}  // namespace parapet
