#pragma once

#include "campaign/upgrades/buyable.hpp"

namespace parapet {

// The numbers by which a hexagon's saved state tells how far it has come.
struct HexagonBehaviour {
    short AvaliableForPurchaseState;
    short PurchasedState;
};

// A hidden hexagon counts its bought neighbours, and shows when the count reaches its available state.
inline constexpr HexagonBehaviour kShownFromTheStart{0, 2};
inline constexpr HexagonBehaviour kClassicBehaviour{1, 2};
inline constexpr HexagonBehaviour kFinalBehaviour{6, 7};

// A hexagon of an upgrade menu: hidden, then available, then bought. Buying it uncovers those that it touches.
class UM_HexagonScript : public BuyableScript {
public:
    static constexpr Color PurchasedColor{0.1334505f, 0.5188679f, 0.119927f};

    bool IsBought() const { return GetRefValueInCampainDataForSave() == behaviour_.PurchasedState; }
    bool IsOnSale() const final {
        return GetRefValueInCampainDataForSave() == behaviour_.AvaliableForPurchaseState;
    }

protected:
    UM_HexagonScript(UpgradeShop& shop, HexagonBehaviour behaviour)
        : BuyableScript(shop), behaviour_(behaviour) {}

    // The hexagon's state, where it is saved.
    virtual short& GetRefValueInCampainDataForSave() const = 0;

    // What buying it does.
    virtual void ChangeValueInCampainData() = 0;

    void BuyWithMoney() override;

private:
    void OnEnable() final;
    void MouseDown() final;
    void BuyWithVideo() final { Take(); }

    void Take();
    void GetCommandFromNeighbourToChangeState();
    void ChangeNeighboursStateTo1();
    void SetSRColorAccordingToState();

    HexagonBehaviour behaviour_;
};

}  // namespace parapet
