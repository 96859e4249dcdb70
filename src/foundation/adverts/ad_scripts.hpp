#pragma once

#include "engine/scripts/script.hpp"
#include "foundation/adverts/ad_sdk.hpp"
#include "foundation/bus/game_event.hpp"

namespace parapet {

// Starts the SDK with this platform's key.
class AdInitScript final : public Script, AdSdk::InitialisationListener {
public:
    static inline Ref<Node> GO;

private:
    void OnStart() override;
    void OnInitialisationFinished(const std::vector<std::string>&) override {}
};

// Shows and removes the banner. Its object ends with its scene, while its listeners stay.
class AdBannerScript final : public Script {
public:
    static inline Ref<Node> GO;

    static void Show(const std::string& position);
    static void Destroy();

private:
    void OnStart() override;
};

// A kind of advert that fills the screen, and whose fortunes go to the log and the console.
class FullScreenAdScript : public Script, AdSdk::Callbacks {
protected:
    FullScreenAdScript(AdSdk::Code type, const char* name) : type_(type), name_(name) {}

    // Returns false for a later copy, which goes.
    bool TakeOffice(Ref<Node>& holder);

    // Returns whether there was one to show.
    bool ShowIfLoaded() const;

    void OnAdEvent(AdSdk::Event event) override;

private:
    void OnDestroy() override;

    AdSdk::Code type_;
    const char* name_;
    bool inOffice_ = false;
};

class AdInterstitialScript final : public FullScreenAdScript {
public:
    static inline Ref<Node> GO;

    AdInterstitialScript() : FullScreenAdScript(AdSdk::Interstitial, "Interstitial") {}

private:
    void OnStart() override;
    void ShowAd();
};

// Shows rewarded videos and pays the latest request's reward.
class AdRewardedScript final : public FullScreenAdScript {
public:
    static inline Ref<Node> GO;

    AdRewardedScript() : FullScreenAdScript(AdSdk::RewardedVideo, "RewardedVideo") {}

private:
    void OnStart() override;
    void OnAdEvent(AdSdk::Event event) override;
    void ShowAd(const Reward& rewardFunc);

    Reward RewardFunc;
    int rewardVisit_ = 0;
};

}  // namespace parapet
