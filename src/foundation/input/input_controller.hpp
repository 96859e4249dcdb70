#pragma once

#include "engine/physics/physics.hpp"
#include "engine/scripts/script.hpp"
#include "foundation/input/layers.hpp"

namespace parapet {

// Turns the mouse or a finger into presses and releases, and sends them to the colliders under it, nearest
// first. A collider gets its release only if it is hit at the same place in the list as at its press. One per
// scene.
class InputControllerScript final : public Script {
public:
    // The indexes of InputMasks.
    enum InputMask { NormalMask, ModalMask };

    // Whether a collider, given by its id, may take input. An empty one lets all.
    using Whitelist = std::function<bool(int colliderId)>;

    static constexpr int MaxRaycastCollidersDetect = 10;
    static constexpr std::array<LayerMask, 2> InputMasks{
        MaskOf(Layers::RegionColliders, Layers::InputColliders),
        MaskOf(Layers::FreezeTimeInputColliders, Layers::UMHexagonsColliders)};

    static inline Ref<InputControllerScript> This;

    // With the mouse these two hold only in the frame of the press or release; with a finger, for as long as it
    // is down or up. They change after the frame callbacks, so poll them in every frame, not in physics steps.
    static inline bool MouseOrTouchUpCurrentState = false;
    static inline bool MouseOrTouchDownCurrentState = false;

    // A press has been sent and its release not yet.
    static inline bool FlagMouseDown = false;
    static inline bool IsMouseOrTouchMovedWhilePressed = false;
    static inline Vec3 CurrentWorldMouseOrTouchPosition;

    // Where the last press and the last release were, and what the later of them hit.
    static inline Vec3 WorldMousePos1;
    static inline Vec3 WorldMousePos2;
    static inline std::vector<Ref<Collider>> MouseRay;

    // By place in the hit list, the collider that got the last press there; 0 for none.
    static inline std::array<int, MaxRaycastCollidersDetect> ColliderID{};

    // Filled by the application, and asked once when a scene starts: a tutorial or an ended campaign has a
    // list.
    static inline std::function<Whitelist()> ChooseWhitelist;

    // Keeps the press or release being handled from the colliders farther back.
    static void SetDontSendCurrentClickInfoToCollidersInCurrentFrame();

    static void ChangeInputCollidersMask(int newInputMaskIndex);
    static int GetCurrentInputMaskIndex() { return maskIndex_; }

    // The layer on which a widget answers under the mask in force.
    static int CurrentInputLayer();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;

    void TouchesControl();
    void MouseControl();
    void DOWN_SetMouseRayAndBroadcast(Vec2 mouseOrTouchPosition);
    void UP_SetMouseRayAndBroadcast(Vec2 mouseOrTouchPosition);

    // Fills MouseRay and announces the press or release; returns how many hits are to be told.
    int CastAndAnnounce(Vec2 point, std::string_view announcement);
    bool MayReceive(int colliderId) const;

    static inline int maskIndex_ = NormalMask;

    bool DontSendCurrentClickInfoToCollidersInCurrentFrame = false;
    Vec2 StartTouchPixelsCoord;
    Whitelist whitelist_;
};

}  // namespace parapet
