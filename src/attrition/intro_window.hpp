#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// Explains the endless battle, and holds it still until the player taps Begin.
class AtrictionModeWindowIntroScript final : public Script {
public:
    static constexpr const char* kTemplate = "Prefabs/GamePrefabs/ATRICTION_MODE/WindowAtrictionIntro";

    static inline Ref<AtrictionModeWindowIntroScript> This;

    static void InstantiateMe();
    static void BeginButtonPressed() { This->Self().Destroy(); }
    static void Build(Node& root);

private:
    void OnCreate() override { This = this; }
    void OnStart() override;
    void OnDestroy() override;
};

// The tick on the window's Begin button.
class AtrictionModeWindowCheckMarkButtonScript final : public Script {
public:
    void SetCheck(bool check) { Self().Find("CheckMark").SetActive(check); }
};

}  // namespace parapet
