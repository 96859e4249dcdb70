#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// The rain over the part of the field that is in view. Its children are the drops.
class RainControllerScript final : public Script {
public:
    static inline Ref<Node> GO;
    // The slant and the fall speed that all drops share in this battle.
    static inline Vec2 DropFallSpeed;

    // Shows or hides the rain. Its sound comes and goes with it.
    static void EnableRain(bool isActive);

    static void Build(Node& battleRoot);

private:
    void OnCreate() override;
};

// A drop that falls to its own depth of the ground again and again. Nearer ones are larger and faster.
class RainDropsScript final : public Script {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void Respawn(float fromY);

    float surface_ = 0;
    Vec2 fallSpeed_;
};

}  // namespace parapet
