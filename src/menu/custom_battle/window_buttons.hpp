#pragma once

#include <functional>

#include "menu/common/menu_kit.hpp"
#include "state/menu_records.hpp"

// The buttons of the custom-battle window that launch, save and unlock.
namespace parapet {

// Turns what the window shows into a battle. The countries and the difficulty are in `BattleData` already.
class MainMenuSingleGameLaunchBattleButtonScript final : public ButtonScript {
    void Clicked() override;
};

class SaveSingleGameWidnowSettingsButtonScript final : public ButtonScript {
    void Clicked() override;
};

// "Saved!", which fades for a second and then hides itself.
class MM_SaveButtonOutputTextScript final : public Script {
    void OnEnable() override { StartRoutine(Fade()); }
    Routine Fade();
};

// Unlocks a kind of crew, a kind of support or the mines for good: in the file at once, and in the window.
class MM_UnlockButtonScript final : public MM_WatchButtonToUnlockScript {
public:
    using Unlock = std::function<void(SingleGameSaveData&)>;

    explicit MM_UnlockButtonScript(Unlock unlock) : unlock_(std::move(unlock)) {}

private:
    void RewardFunc() override;

    Unlock unlock_;
};

}  // namespace parapet
