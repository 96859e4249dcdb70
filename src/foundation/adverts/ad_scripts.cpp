/*
 * Joins the game's advert messages to the SDK. Each script first claims its class's shared Ref in
 * OnStart, and only a successful one goes on to start the SDK or listen. A request shows an advert
 * if one is loaded and otherwise logs that none is. For full-screen adverts the SDK answers
 * through OnAdEvent, where a finished rewarded video pays the stored reward.
 */
#include "foundation/adverts/ad_scripts.hpp"

#include "engine/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scenes.hpp"
#include "foundation/adverts/console.hpp"
#include "foundation/adverts/singleton.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/bus/messenger.hpp"

namespace parapet {
namespace {

void Report(const std::string& line) {
    Log::Info(line);
    ConsoleScript::Log(line);
}

const char* ApplicationKey() {
    if (Application::RunsOn() == Platform::Ios)
        return BuildSettings::AdKeyIos;
    return Application::RunsOn() == Platform::Android ? BuildSettings::AdKeyAndroid : "";
}

// The match is exact: "bottom" gives 8, while "Bottom" falls through to BannerNowhere.
AdSdk::Code BannerCode(const std::string& position) {
    constexpr std::pair<const char*, AdSdk::Code> kPositions[] = {{"top", AdSdk::BannerTop},
                                                                  {"bottom", AdSdk::BannerBottom},
                                                                  {"left", AdSdk::BannerLeft},
                                                                  {"right", AdSdk::BannerRight}};
    for (const auto& [name, code] : kPositions) {
        if (position == name)
            return code;
    }
    return AdSdk::BannerNowhere;
}

}  // namespace

void AdInitScript::OnStart() {
    if (!BecomeSingleton(GO, Self()))
        return;
    Scenes::KeepAcrossLoads(Self());
    AdSdk::Current().Initialise(ApplicationKey(), AdSdk::Interstitial | AdSdk::RewardedVideo, *this);
}

void AdBannerScript::OnStart() {
    // The listeners outlive the scene, so one pair serves every later banner object too.
    static bool listening = false;
    // The claim comes first, so a copy that loses it leaves the flag alone. The first holder sets
    // the flag and listens; a holder in a later scene finds it set and returns, which is enough
    // because Show and Destroy are static.
    if (!BecomeSingleton(GO, Self()) || std::exchange(listening, true))
        return;
    Messenger<std::string>::AddListener(GameEvent::Ads::SHOW_BANNER, &Show);
    Messenger<>::AddListener(GameEvent::Ads::DESTROY_BANNER, &Destroy);
}

void AdBannerScript::Show(const std::string& position) {
    if (AdSdk::Current().IsLoaded(AdSdk::Banner))
        AdSdk::Current().Show(BannerCode(position));
    else
        Log::Info("Banner NOT loaded");
}

void AdBannerScript::Destroy() {
    AdSdk::Current().Destroy(AdSdk::Banner);
    Log::Info("Banner destroyed");
}

bool FullScreenAdScript::TakeOffice(Ref<Node>& holder) {
    inOffice_ = BecomeSingleton(holder, Self());
    if (inOffice_) {
        Scenes::KeepAcrossLoads(Self());
        AdSdk::Current().Cache(type_);
        AdSdk::Current().SetCallbacks(type_, this);
    }
    return inOffice_;
}

void FullScreenAdScript::OnDestroy() {
    // A copy that lost the claim must not take away the callbacks of the script in office when it
    // is destroyed.
    if (inOffice_)
        AdSdk::Current().SetCallbacks(type_, nullptr);
}

bool FullScreenAdScript::ShowIfLoaded() const {
    if (!AdSdk::Current().IsLoaded(type_))
        return false;
    AdSdk::Current().MuteVideosIfCallsMuted(true);
    AdSdk::Current().Show(type_);
    return true;
}

void FullScreenAdScript::OnAdEvent(AdSdk::Event event) {
    // Indexed by the event's value, so the words keep the order of AdSdk::Event: Finished is 4 and
    // gives "finished".
    constexpr const char* kWords[] = {"loaded",   "failed to load", "show failed", "shown",
                                      "finished", "closed",         "clicked",     "expired"};
    Report(std::string(name_) + " " + kWords[static_cast<int>(event)]);
}

void AdInterstitialScript::OnStart() {
    if (TakeOffice(GO))
        Messenger<>::AddListener(GameEvent::Ads::SHOW_INTERSTITIAL, this, &AdInterstitialScript::ShowAd);
}

void AdInterstitialScript::ShowAd() {
    if (!ShowIfLoaded())
        Report("Interstitial NOT loaded");
}

void AdRewardedScript::OnStart() {
    if (TakeOffice(GO))
        Messenger<Reward>::AddListener(GameEvent::Ads::SHOW_REWARD_AD, this, &AdRewardedScript::ShowAd);
}

void AdRewardedScript::ShowAd(const Reward& rewardFunc) {
    RewardFunc = rewardFunc;
    // This script outlives the scene that asked, and the reward may refer to that scene's objects,
    // so the visit is kept for comparison.
    rewardVisit_ = Scenes::Visit();
    if (!ShowIfLoaded())
        Report("Rewarded NOT loaded");
}

void AdRewardedScript::OnAdEvent(AdSdk::Event event) {
    if (event == AdSdk::Event::Finished) {
        // Emptied before the call: a second Finished pays nothing, and a request made by the
        // reward itself keeps its own reward.
        const Reward reward = std::exchange(RewardFunc, nullptr);
        if (reward && rewardVisit_ == Scenes::Visit())
            reward();
        else
            Report("RewardFunc = null");
    }
    FullScreenAdScript::OnAdEvent(event);
}

}  // namespace parapet
