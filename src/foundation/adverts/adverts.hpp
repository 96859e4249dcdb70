#pragma once

#include <string>

#include "foundation/bus/game_event.hpp"

namespace parapet {

class Node;

// How the game asks for adverts. Each is a broadcast that needs no listener.
struct Adverts {
    // "top", "bottom", "left" or "right".
    static void ShowBanner(const std::string& position);
    static void DestroyBanner();
    static void ShowInterstitial();

    // The reward runs once, in a later frame, if the video is watched to its end and the scene is still there.
    // The button that asked may be gone by then: capture a Ref, not `this`.
    static void ShowRewarded(const Reward& reward);
};

// Adds the advert scripts, the inactivity timer and the console. Every scene calls it; the first one's stay.
void AddAdvertServices(Node& sceneRoot);

}  // namespace parapet
