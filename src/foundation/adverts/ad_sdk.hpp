#pragma once

#include <string>
#include <vector>

namespace parapet {

// What the game needs of an advertising SDK. Callbacks arrive on the game's thread.
class AdSdk {
public:
    // The SDK's own codes.
    enum Code {
        Interstitial = 3,
        Banner = 4,
        RewardedVideo = 128,
        BannerBottom = 8,
        BannerTop = 16,
        BannerLeft = 1024,
        BannerRight = 2048,
        BannerNowhere = -666,
    };

    // `Finished` comes only for a rewarded video that was watched to its end.
    enum class Event { Loaded, FailedToLoad, ShowFailed, Shown, Finished, Closed, Clicked, Expired };

    class InitialisationListener {
    public:
        virtual void OnInitialisationFinished(const std::vector<std::string>& errors) = 0;

    protected:
        ~InitialisationListener() = default;
    };

    class Callbacks {
    public:
        virtual void OnAdEvent(Event event) = 0;

    protected:
        ~Callbacks() = default;
    };

    // The stand-in, unless another has been installed. Null restores the stand-in.
    static AdSdk& Current();
    static void Install(AdSdk* sdk);

    virtual ~AdSdk() = default;

    virtual void Initialise(const std::string& applicationKey, int types, InitialisationListener& listener) = 0;
    virtual void Cache(Code type) = 0;
    virtual bool IsLoaded(Code type) const = 0;
    virtual void Show(Code typeOrBannerPosition) = 0;
    virtual void Destroy(Code type) = 0;
    virtual void MuteVideosIfCallsMuted(bool mute) = 0;

    // Null takes them away.
    virtual void SetCallbacks(Code type, Callbacks* callbacks) = 0;
};

}  // namespace parapet
