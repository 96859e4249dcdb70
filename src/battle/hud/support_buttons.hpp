#pragma once

#include "battle/hud/control_button.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// Opens and closes the aiming area of one of the player's supports. It sleeps for the support's reload time
// when the battle starts and after every strike, and for good once the stock is used up. One class for the four
// kinds, each in `This` at its kind: MortarButtonScript, ArtilleryButtonScript, AntiTankButtonScript,
// GasButtonScript.
class SupportButtonScript final : public ControlButtonScript {
public:
    static inline BySupport<Ref<SupportButtonScript>> This;

    explicit SupportButtonScript(SupportKind kind) : SupportIndex(kind) {}

    const SupportKind SupportIndex;

    bool IsSelected() const { return isSelected_; }
    void Select() { SetSelected(true); }
    void Unselect(SupportKind /*chosen*/) { SetSelected(false); }

    // The support has been bought in an attrition battle, and can be used at once.
    void ButtonUnlocked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Clicked() override;

    void SetLocked(bool isLocked);
    void SetSelected(bool isSelected);
    void StartReloading();
    Routine Reloading(float reloadTime);

    bool isSelected_ = false;
    RoutineId reloading_{};
};

// Keeps its label at the number of supports of a kind that the player has left: MortarCountScript,
// ArtilleryCountScript, AntiTankCountScript or GasCountScript.
class TextCountScript final : public Script {
public:
    explicit TextCountScript(SupportKind kind) : kind_(kind) {}

private:
    void OnEnable() override;
    void ChangeValue(SupportKind kind);

    SupportKind kind_;
};

}  // namespace parapet
