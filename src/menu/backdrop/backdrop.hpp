#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// The panorama behind the menu. Each visit finds it at another place, from which it drifts on.
class MainMenuBackgroundControllerScript : public Script {
    void OnEnable() override;
    void OnFrame() override;
};

void BuildBackdrop(Node& backdrop);

}  // namespace parapet
