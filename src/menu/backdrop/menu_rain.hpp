#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// The rain over the menu: one wind for all its drops, which are the children of its first child.
class MainMenuRainControllerScript : public Script {
public:
    // The wind, and the speed at which a drop of scale 1 falls.
    static inline Vec2 DropFallSpeed;

private:
    void OnCreate() override;
    void OnStart() override;
};

// One drop. The lower in the view it lands, the nearer it is: larger and faster.
class MainMenuRainDropScript : public Script {
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void Respawn();

    float surface_ = 0;
    Vec2 fallSpeed_;  // Sideways and downwards.
};

void BuildMenuRain(Node& rain);

}  // namespace parapet
