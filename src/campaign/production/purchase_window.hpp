#pragma once

#include "campaign/hud/amount_slider.hpp"
#include "campaign/hud/map_button.hpp"
#include "campaign/production/production_rules.hpp"

namespace parapet {

// The number of items of one kind to buy.
class SliderAddInventoryScript final : public AmountSliderScript {
public:
    explicit SliderAddInventoryScript(Inventory item);

private:
    void WindowClosedConfirmed() override;
    void Released() override;
    int UnitCost() const override;

    Inventory item_;
};

// The window in which the player buys supports, intelligence, mines and marks for the next turn.
class BuyInventoryControllerScript final : public Script {
public:
    static inline Ref<Node> TR;
    static inline ByInventory<Ref<SliderAddInventoryScript>> _SliderAddInventoryScript;

    static void ActivateWindow();
    static void DeactivateWindow();
    static void CalculateAndSetLimitValuesSliders();

private:
    void OnCreate() override;
};

class BuyInventoryOkButtonScript final : public UniqueMapButton<BuyInventoryOkButtonScript> {
    void Clicked() override;
};

// Pays the player for watching a video, as often as they like.
class WatchAdForRewardButtonScript final : public MapButtonScript {
    void Clicked() override;

    static void RewardFunc();
};

void BuildPurchaseWindow(Node& hud);

}  // namespace parapet
