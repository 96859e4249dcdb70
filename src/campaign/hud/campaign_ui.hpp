#pragma once

#include "engine/scripts/script.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

class RegionScript;

// The z of the map's HUD; smaller is nearer.
struct HudDepth {
    // In the world. The drag area lies in front of every region, even one that the tutorial has lifted.
    static constexpr float Camera = -10;
    static constexpr float DragArea = -9.9f;
    static constexpr float Root = -9;

    // Below the root.
    static constexpr float UpgradeMenu = -0.06f;
    static constexpr float UpgradeMenuControls = -0.08f;
    static constexpr float Window = -0.1f;
    static constexpr float Question = -0.2f;
    static constexpr float PauseMenu = -0.3f;
    static constexpr float Rules = -0.32f;
    static constexpr float Announcement = -0.5f;
};

// The root of the map's HUD. It follows the camera, so everything below it is laid out for a view 18 high, and
// it holds the player's mode and chosen region.
class CampainUIScript final : public Script {
public:
    enum class CurrentPlayerInteractionWithRegionsMode { Battle, Craft };

    static constexpr const char* kTutorialTemplate =
        "Prefabs/TutorialPrefabs/Campain/TutorialCampainControllerScript";

    static inline Ref<Node> TR;
    // Holds the buttons that only the player's own turn has; hidden while the computer's waits to be ended.
    static inline Ref<Node> TurnControls;
    static inline Ref<RegionScript> ChoosedRegion;
    static inline auto _CurrentPlayerInteractionWithRegionsMode =
        CurrentPlayerInteractionWithRegionsMode::Battle;

    // Half the view's width below the root.
    static float HalfWidth();
    static void MoveUIToCameraPos();
    static void ResizeUIToCameraScale();

    static bool IsCraftMode();
    static void SwitchCurrentPlayerInteractionWithRegionsMode();

    static void SetChoosedRegion(RegionScript& region);
    // Also drops the pending order and closes the side panels.
    static void ResetChoosedRegion();

    // Regions and the map's buttons answer only in the player's turn.
    static void ChangeInputCollidersLayer(RegionTag newAttackersTag);

    // A window that stops time and takes the input while it is open.
    static void OpenWindow(Node& window);
    static void CloseWindow(Node& window);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace parapet
