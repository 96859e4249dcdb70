/*
 * Runs a purchase from the click to the payment. A click on something for sale opens a
 * confirmation window, which answers with an event under UpgradeName or, after a video, through a
 * callback. Both ways go through StopWaiting before the derived class makes the purchase.
 */
#include "campaign/upgrades/buyable.hpp"

#include "campaign/upgrades/confirmation_window.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/texts/texts_upgrade_menu.hpp"
#include "foundation/widgets/info_window.hpp"

namespace parapet {

void BuyableScript::Init(std::string upgradename, std::string message, int cost) {
    UpgradeName = std::move(upgradename);
    Message = std::move(message);
    Cost = cost;
}

void BuyableScript::MouseUp() {
    Consume();
    // Dragging the menu ends in a release as well, so the press must have begun here and the view
    // must not have moved.
    if (IsGetMouseDown && !shop_.View().WasMoved() && IsOnSale())
        InstantiateUnlockWindow_WaitForCommand();
}

void BuyableScript::InstantiateUnlockWindow_WaitForCommand() {
    std::optional<std::string> refusal = shop_.Refusal();
    // A lack of money replaces the shop's own refusal. At a cost of 50 with 30 in hand, the text
    // names the missing 20.
    if (shop_.Money() < Cost)
        refusal = TextsUpgradeMenu::WindowUnlockSomethingText[2]() + ToText(Cost - shop_.Money()) + ".";

    // The pop-up lies in front of everything, and would cover the window's buttons.
    if (InfoWindowLauncherScript::InfoWindowGO)
        InfoWindowLauncherScript::InfoWindowGO->Destroy();
    Messenger<bool>::AddListener(UpgradeName, this, &BuyableScript::TakeAnswer);
    shop_.View().SetLocked(true);
    window_ = shop_.MakeConfirmationWindow();
    auto& window = window_->Get<UM_WindowUnlockSomethingScript>();
    window.SetText_ActivateORDeactivateApplyButton_ChangeButtonsPositions(UpgradeName,
                                                                          refusal.value_or(Message), !refusal);
    // A refusal does not prevent this offer, since it concerns only purchases with money.
    if (!shop_.OffersVideo())
        return;
    // A video that ends after its window has closed buys nothing.
    window.OfferVideo([self = Ref(this), asked = window_] {
        if (self && asked && self->window_ == asked)
            self->RewardFunc();
    });
}

void BuyableScript::TakeAnswer(bool isApply) {
    StopWaiting();
    if (isApply)
        BuyWithMoney();
}

void BuyableScript::RewardFunc() {
    // AdWatched sends no answer, so the waiting is ended here. The window has to be used before
    // StopWaiting clears window_.
    window_->Get<UM_WindowUnlockSomethingScript>().AdWatched();
    StopWaiting();
    BuyWithVideo();
    shop_.VideoWatched();
}

void BuyableScript::StopWaiting() {
    window_ = nullptr;
    shop_.View().SetLocked(false);
    Messenger<bool>::RemoveListener(UpgradeName, this, &BuyableScript::TakeAnswer);
}

}  // namespace parapet
