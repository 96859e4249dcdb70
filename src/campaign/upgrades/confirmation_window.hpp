#pragma once

#include "foundation/bus/game_event.hpp"
#include "foundation/texts/text.hpp"
#include "foundation/widgets/button.hpp"

namespace parapet {

// Asks whether an upgrade is to be bought, and answers with a bool under the upgrade's name. Both upgrade menus
// use it. It is modal, so the menu's close button cannot be reached while it is open.
class UM_WindowUnlockSomethingScript final : public Script {
public:
    // The open window.
    static inline Ref<Node> TR;

    void SetText_ActivateORDeactivateApplyButton_ChangeButtonsPositions(std::string name,
                                                                        std::string_view message,
                                                                        bool canApply);
    void OfferVideo(Reward rewardFunc);

    void Apply() { Answer(true); }
    void Abort() { Answer(false); }
    void WatchAd() const;

    // Closes without an answer.
    void AdWatched();

private:
    void OnCreate() override { TR = Self(); }
    void Answer(bool isApply);

    std::string CurrentItemName;
    Reward RewardFunc;
};

// Its buttons are "Buttons/Apply", "Buttons/Abort" and "Buttons/WatchAdForFree".
void BuildConfirmationWindow(Node& root, const Text& videoCaption);

}  // namespace parapet
