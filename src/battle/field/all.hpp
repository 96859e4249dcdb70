#pragma once

#include <array>

#include "engine/scripts/script.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The root of the battle scene. It builds the field, holds its geometry for everyone else, and ends the battle.
class ALL : public Script {
public:
    static constexpr int LeftCrewsLayerIndex = BattleLayers::LeftSide;
    static constexpr int RightCrewsLayerIndex = BattleLayers::RightSide;
    static constexpr float windSpeed = 0.2f;
    static constexpr std::string_view kTutorialPrefab = "Prefabs/TutorialPrefabs/Game/TutorialGameController";

    static inline Ref<ALL> This;
    static inline Ref<Node> TR;
    static inline Ref<Node> BattlefieldTR;
    static inline Ref<Node> SkyTR;
    static inline Ref<Node> FieldTR;

    // The ground's bottom left and top right corners.
    static inline std::array<Vec3, 2> GameplayArea;
    // The lowest and the highest y at which a man is sent in.
    static inline std::array<float, 2> HumanUnitsAvaliableAreaY;
    // Just inside the left end, which the right side must reach, and the right end.
    static inline std::array<float, 2> VictoryPointsX;

    static inline int PlayerLayer = 0;
    static inline int EnemyLayer = 0;

    // The x of the end of the field that a side starts from.
    static float EdgeOf(Side side) { return GameplayArea[IndexOf(side)].x; }

    // The node that moves with the camera and carries the controls and the windows.
    static Node& UI();

    // Books the result, runs time down over `stoptime` real seconds and shows the results. Only the first
    // call of a battle counts.
    static void BattleEnded(Country whoIsWin, float stoptime);
    static bool HasEnded() { return This && This->ended_; }

    // Back to the campaign's map or to the main menu.
    static void LoadNewScene();

    void OnFocusChanged(bool focused) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine SlowDownTime(float stopTime);

    bool ended_ = false;
};

// The real seconds in which time runs down when a battle is decided on the field.
inline constexpr float kVictorySlowDown = 0.2f;

}  // namespace parapet
