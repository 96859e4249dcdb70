/*
 * Puts the question to the player and reports the answer. Apply and Abort broadcast a bool under
 * the item's name. The video button hands the stored reward to the advert instead, and the asker
 * then closes the window through AdWatched. The window is built with two buttons in one row, and
 * its setters rearrange them for a refusal or a video.
 */
#include "campaign/upgrades/confirmation_window.hpp"

#include "foundation/adverts/adverts.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/texts/campain_ui_texts.hpp"
#include "foundation/ui/kit.hpp"

namespace parapet {
namespace {

// Makes room for the video button below. Without a video, both answers stay in the lower row where
// they were built.
constexpr float kAnswerRow = -0.8f;
constexpr float kVideoRow = -2.5f;

// Keeps x, while a refusal keeps y when it centres Abort, so the two setters can run in either
// order.
void PutInRow(Node& button, float y) {
    button.SetLocalPosition(Vec2{button.LocalPosition().x, y});
}

}  // namespace

void UM_WindowUnlockSomethingScript::SetText_ActivateORDeactivateApplyButton_ChangeButtonsPositions(
    std::string name, std::string_view message, bool canApply) {
    CurrentItemName = std::move(name);
    Self().Find("Message").Get<Label>().SetText(message);
    if (canApply)
        return;
    // With nothing to apply, Abort is the only answer left and moves to the middle.
    Self().Find("Buttons/Apply").SetActive(false);
    Node& abort = Self().Find("Buttons/Abort");
    abort.SetLocalPosition(Vec2{0, abort.LocalPosition().y});
}

void UM_WindowUnlockSomethingScript::OfferVideo(Reward rewardFunc) {
    RewardFunc = std::move(rewardFunc);
    Self().Find("Buttons/WatchAdForFree").SetActive(true);
    PutInRow(Self().Find("Buttons/Apply"), kAnswerRow);
    PutInRow(Self().Find("Buttons/Abort"), kAnswerRow);
}

void UM_WindowUnlockSomethingScript::WatchAd() const {
    // The window stays open meanwhile and can still be answered, which is why BuyableScript checks
    // it again before it grants the reward.
    Adverts::ShowRewarded(RewardFunc);
}

void UM_WindowUnlockSomethingScript::Answer(bool isApply) {
    Self().Destroy();
    Messenger<bool>::Broadcast(CurrentItemName, isApply);
}

void UM_WindowUnlockSomethingScript::AdWatched() {
    // Hidden at once: the video ends at the start of a frame, whose input must not find the buttons.
    Self().SetActive(false).Destroy();
}

void BuildConfirmationWindow(Node& root, const Text& videoCaption) {
    constexpr float kOnlyRow = -2;
    auto* window = &root.Attach<UM_WindowUnlockSomethingScript>();
    ui::Modal(root, {15, 7.8f});
    ui::Caption(root.Add("Message"), {0, 1.75f}, {13, 2.8f}, ui::Body.Sized(0.8f));

    Node& buttons = root.Add("Buttons");
    ui::Button<ActionButtonScript>(buttons.Add("Apply"), {3, kOnlyRow},
                                   {.Face = ui::Face::Go, .Caption = CampainUITexts::Apply},
                                   [window] { window->Apply(); });
    ui::Button<ActionButtonScript>(buttons.Add("Abort"), {-3, kOnlyRow}, {.Caption = CampainUITexts::Abort},
                                   [window] { window->Abort(); });
    // Starts inactive and is switched on by OfferVideo, so WatchAd is not offered before
    // RewardFunc has been set.
    ui::Button<ActionButtonScript>(
        buttons.Add("WatchAdForFree").SetActive(false), {0, kVideoRow},
        {.Size = {11.5f, 1.4f}, .Face = ui::Face::Paper, .Caption = videoCaption, .Icon = "icons/video"},
        [window] { window->WatchAd(); });
}

}  // namespace parapet
