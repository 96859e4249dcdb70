#pragma once

#include "battle/hud/game_speed.hpp"
#include "state/battle_settings.hpp"

namespace parapet {

// Stops the battle and opens its sibling "PauseMenu".
class GameScene_PauseButtonScript final : public CornerButtonScript {
public:
    static inline Ref<Node> TR;
    static inline Ref<Node> PauseMenuTR;

    static void GameContinued() { ShowPaused(false); }

private:
    void OnCreate() override;
    void OnStart() override { AnchorToCorner(-1); }
    void Clicked() override;
    static void ShowPaused(bool isPaused);
};

// The pause menu, and the keeper of the settings that it edits. It is created when it is first shown.
class GameScene_PauseMenuScript final : public Script {
public:
    static inline Ref<Node> GO;
    // The speed levels in the button's order; never empty during a battle.
    static inline std::vector<float> TimeSpeedValues;
    static inline GameplayValues CurrentGameplayValues;

    // Loads and applies the settings when a battle starts.
    static void InitGameplayValues();
    static void SaveSettings();

    static void CloseMenu() { GO->SetActive(false); }

private:
    void OnCreate() override { GO = Self(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { SaveSettings(); }
};

class GameScene_PauseMenuContinueButtonScript final : public ButtonScript {
public:
    static inline Ref<Node> TR;

private:
    void OnCreate() override { TR = Self(); }
    void Clicked() override;
};

class GameScene_PauseMenuQuitButtonScript final : public ButtonScript {
public:
    static inline Ref<Node> TR;

private:
    void OnCreate() override { TR = Self(); }
    void Clicked() override;
};

// Asks before the battle is given up as lost.
class GameScene_QuitWindowScript final : public Script {
public:
    static constexpr std::string_view kPrefab = "Prefabs/GamePrefabs/UI/WindowQuitBattle";

    static inline Ref<Node> GO;

    static void InstantiateMe();
    static void YesButtonClicked();
    static void NoButtonClicked();

private:
    void OnCreate() override;
};

// Stops time and shows a plain panel, with none of the pause menu's settings.
class MenuButtonScript final : public UIButtonsScript {
public:
    explicit MenuButtonScript(Node& menu) : menuTR_(menu) {}

private:
    void MouseDown() override {}
    void MouseUp() override;

    Ref<Node> menuTR_;
};

// Hides that panel and lets time run at normal speed, whatever the level was.
class MenuCloseButtonScript final : public UIButtonsScript {
public:
    explicit MenuCloseButtonScript(Node& menu) : menuTR_(menu) {}

private:
    void MouseDown() override {}
    void MouseUp() override;

    Ref<Node> menuTR_;
};

}  // namespace parapet
