/*
 * Keeps a hexagon's state in the save, shows it by colour and passes a purchase on to the hexagons
 * that it touches. Buying broadcasts to each neighbour's object id, and a receiver that is not yet
 * for sale moves one step nearer to it.
 */
#include "campaign/upgrades/hexagon.hpp"

#include "foundation/bus/messenger.hpp"
#include "foundation/widgets/info_window.hpp"

namespace parapet {

void UM_HexagonScript::OnEnable() {
    AddListener();
    MessengerInt<>::Listen(Self().ObjectId(), this, &UM_HexagonScript::GetCommandFromNeighbourToChangeState);
    SetSRColorAccordingToState();
}

void UM_HexagonScript::MouseDown() {
    constexpr float kHoldTime = 0.4f;
    BuyableScript::MouseDown();
    Consume();
    StartRoutine(InfoWindowLauncherScript::MouseHoldedForOpenInfoWindow(Message, kHoldTime, Shop().Ui()));
}

void UM_HexagonScript::BuyWithMoney() {
    Shop().Pay(Cost);
    Take();
}

void UM_HexagonScript::Take() {
    GetRefValueInCampainDataForSave() = behaviour_.PurchasedState;
    ChangeValueInCampainData();
    SetSRColorAccordingToState();
    ChangeNeighboursStateTo1();
}

void UM_HexagonScript::ChangeNeighboursStateTo1() {
    // Neighbours are not stored anywhere: they are the colliders of the same layer that overlap
    // this one, so the layout decides the links.
    for (const Collider* neighbour : Physics::Overlapping(*Col, MaskOf(Self().Layer())))
        MessengerInt<>::Broadcast(neighbour->Self().ObjectId());
}

void UM_HexagonScript::GetCommandFromNeighbourToChangeState() {
    short& state = GetRefValueInCampainDataForSave();
    // Stops the count at the for-sale state. If that is 3, the third bought neighbour reaches it
    // from 0 and a fourth changes nothing.
    if (state >= behaviour_.AvaliableForPurchaseState)
        return;
    ++state;
    SetSRColorAccordingToState();
}

void UM_HexagonScript::SetSRColorAccordingToState() {
    // A hexagon that is neither bought nor for sale gets alpha 0 and so cannot be seen.
    SetNormalColor(IsBought() ? PurchasedColor : kWhite.WithAlpha(IsOnSale() ? 1 : 0));
    Self().Find("Glaze").SetActive(IsBought());
}

}  // namespace parapet
