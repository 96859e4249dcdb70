#pragma once

#include "foundation/widgets/button.hpp"
#include "state/vocabulary.hpp"

// Aids to development, which no shipped scene carries. The labels write to their node's own `Label`.
namespace parapet {

// Ends the battle as if a side had broken through.
class SideWinButton : public ButtonScript {
protected:
    explicit SideWinButton(Side side) : side_(side) {}

private:
    void Clicked() override;

    Side side_;
};

struct LeftSideWinButton final : SideWinButton {
    LeftSideWinButton() : SideWinButton(Side::Left) {}
};

struct RightSideWinButton final : SideWinButton {
    RightSideWinButton() : SideWinButton(Side::Right) {}
};

// Shows the frame rate.
class FPSSHOWScript final : public Script {
private:
    void OnFrame() override;
};

}  // namespace parapet
