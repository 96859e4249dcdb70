#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/scripts/script.hpp"
#include "foundation/texts/text.hpp"

namespace parapet {

class TutorialScript;

// Tells the player which side they are on, and starts the tutorial. It is the campaign tutorial's window.
class WindowCampainTutorialIntroScript : public Script {
public:
    void BeginButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TutorialScript& Tutorial() const;
};

// The battle tutorial's also holds time still for as long as it is shown.
class TutorialGameIntroScript final : public WindowCampainTutorialIntroScript {
    void OnEnable() override;
    void OnDisable() override;
    Routine HoldTimeScaleToZero();
};

// Dresses the node of an intro window, which is a child of its tutorial's, with the player's side and where it
// lies, and a portrait of who greets there.
void BuildIntroWindow(WindowCampainTutorialIntroScript& intro, const Text& side, Sprite portrait);

}  // namespace parapet
