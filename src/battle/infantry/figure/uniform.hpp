#pragma once

#include "engine/graphics/sprite.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The pieces that one country's infantry of one kind are cut out of. One rig wears them all.
struct Uniform {
    Sprite Torso;
    Sprite Head;  // With its headgear.
    Sprite BareHead;
    Sprite UpperArm;
    Sprite Forearm;
    Sprite Thigh;
    Sprite Shin;
    Sprite Boot;
    Sprite Weapon;
    Vec2 Muzzle;  // From the trigger, in the art's pixels.
    float FlashScale = 1;

    static const Uniform& Of(Country country, CrewKind kind);
};

// The picture of a kind on buttons and in tables.
Sprite CrewIcon(Country country, CrewKind kind);

}  // namespace parapet
