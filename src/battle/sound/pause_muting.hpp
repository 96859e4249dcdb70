#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// Keeps the looping sound of its object quiet while the pause menu is open.
class PauseMutingScript final : public Script {
private:
    void OnCreate() override;
    void ChangeVolume(bool isPaused);
};

using FootstepsAudioSourceScript = PauseMutingScript;

}  // namespace parapet
