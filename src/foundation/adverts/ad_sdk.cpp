#include "foundation/adverts/ad_sdk.hpp"

#include "engine/engine.hpp"

namespace parapet {
namespace {

// Serves where there is no advertising network. A rewarded video is always at hand and is over at once, since
// much of the game is unlocked by one. Banners and interstitials never load.
class AdStandIn final : public AdSdk {
public:
    void Initialise(const std::string&, int, InitialisationListener& listener) override {
        listener.OnInitialisationFinished({});
    }

    void Cache(Code) override {}
    bool IsLoaded(Code type) const override { return type == RewardedVideo; }
    void Destroy(Code) override {}
    void MuteVideosIfCallsMuted(bool) override {}

    void Show(Code type) override {
        if (type == RewardedVideo)
            Engine::Post([this] { PlayVideo(); });
    }

    void SetCallbacks(Code type, Callbacks* callbacks) override {
        if (type == RewardedVideo)
            rewarded_ = callbacks;
    }

private:
    void PlayVideo() {
        for (const Event event : {Event::Shown, Event::Finished, Event::Closed}) {
            if (rewarded_)
                rewarded_->OnAdEvent(event);
        }
    }

    Callbacks* rewarded_ = nullptr;
};

AdStandIn standIn;
AdSdk* installed = nullptr;

}  // namespace

AdSdk& AdSdk::Current() {
    return installed ? *installed : standIn;
}

void AdSdk::Install(AdSdk* sdk) {
    installed = sdk;
}

}  // namespace parapet
