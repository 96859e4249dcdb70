#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// Asks for an interstitial when the player has left the campaign map alone for a while.
class UserInputActivityCheckerScript final : public Script {
public:
    static inline Ref<Node> GO;
    static inline float LastActivityDeltaTime = 0;

    // Filled by the application: a tutorial is never interrupted.
    static inline std::function<bool()> IsTutorialCampaign;

    static void ResetLastActivityDeltaTime() { LastActivityDeltaTime = 0; }

private:
    void OnCreate() override;
    void OnFrame() override;
    static void ShowInterstitialAd();
};

}  // namespace parapet
