#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// Keeps the looping sound of its object quiet behind the pause menu and the results window.
class PauseMutingScript final : public Script {
private:
    void OnCreate() override;
    void ChangeVolume(bool isPaused);
};

using FootstepsAudioSourceScript = PauseMutingScript;

}  // namespace parapet
