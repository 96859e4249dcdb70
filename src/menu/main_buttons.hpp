#pragma once

#include "foundation/widgets/button.hpp"

namespace parapet {

// The title and the buttons of the first screen.
void BuildMainButtons(Node& panel);

// Opens the window "SettingsWindow". The game has no such window yet, so no panel carries this button.
class SettingsButtonScript final : public ButtonScript {
    void Clicked() override;
};

}  // namespace parapet
