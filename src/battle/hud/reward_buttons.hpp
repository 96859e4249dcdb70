#pragma once

#include "foundation/widgets/button.hpp"

namespace parapet {

// Shows a video, for which the player gets crews or, in an attrition battle, money.
class GS_PM_WatchAdButtonScript final : public ButtonScript {
public:
    static inline Ref<Node> GO;

private:
    void OnCreate() override;
    void Clicked() override;
};

// Gives the player crews of a random infantry kind, for nothing.
class IncreasePurchasedCrewButton final : public ButtonScript {
private:
    void Clicked() override;
};

}  // namespace parapet
