#pragma once

#include "campaign/hud/amount_slider.hpp"
#include "campaign/hud/map_button.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

class RegionScript;

// The number of one crew kind that an order takes.
class SliderTransferCrewScript final : public AmountSliderScript {
public:
    explicit SliderTransferCrewScript(CrewKind kind);

private:
    void WindowClosedConfirmed() override;
    void Released() override;

    CrewKind kind_;
};

// The order that the player is giving, and the window in which its crews are chosen. It is an attack when the
// target belongs to the other side, and otherwise a transfer.
class TransferCrewControllerScript final : public Script {
public:
    static inline Ref<Node> TR;
    static inline Ref<RegionScript> Sender;
    static inline ByCrew<Ref<SliderTransferCrewScript>> _SliderTransferCrewScript;

    static void SetRegionSenderData(RegionScript& sender);
    static void ResetTransferData();
    static void AbortSendersOrders();

    // Opens with as many crews as can go, the first kinds first.
    static void ActivateTransferWindow(RegionScript& target);
    static void TransferWindowClosed();

    static void SetExchangeData(CrewKind kind, int value);
    static void CalculateAndSetLimitValues();

private:
    void OnCreate() override;

    static bool IsPrepareAttack();

    static inline Ref<RegionScript> target_;
};

class TransferWindowOkButtonScript final : public UniqueMapButton<TransferWindowOkButtonScript> {
    void Clicked() override;
};

void BuildTransferWindow(Node& hud);

}  // namespace parapet
