#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// Shows the seconds left of a stalemate, the last ones in red and with a warning sound. Once it has been
// destroyed, the static functions do nothing.
class DrawTimerScript final : public Script {
public:
    static constexpr int StartAudioTime = 5;

    static inline Ref<Node> GO;

    static void SetActive(bool isActive);
    static void Destroy();

    // The pause menu stops a running warning, and starts it again from its beginning.
    static void StopAudio();
    static void PlayAudio();

private:
    void OnCreate() override;
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    static inline bool isPauseMenuWasOpenedWhileAudioSourcePlays_ = false;

    int prevFrameValue_ = 0;
};

}  // namespace parapet
