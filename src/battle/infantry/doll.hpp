#pragma once

#include "battle/infantry/death_rules.hpp"
#include "battle/units/damage.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {

// How a man died.
struct Death {
    HumanState State;
    CrewKind Kind;
    KillType Cause;
};

// The pooled figure that takes a dead man's place: it falls or is thrown, bleeds, and fades away.
class DollScript final : public Script {
public:
    // What was left of the man's clip; a push in x and y with the ground's height in z; his death; the colour
    // of his legs.
    using ThrowMessage = MessengerInt<float, Vec3, Death, Color>;

    static std::string NameFor(Country country, CrewKind kind);
    static std::string PathFor(Country country, CrewKind kind);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Reset(); }

    void Throw(float animTime, Vec3 forceXYAndSurface, Death death, Color footsColor);
    void Reset();
    void ShowPuddle();

    Routine Fall(const SoldierClip& clip, float time);
    Routine Fly(Vec3 force);
    Routine Deactivation(float lifetime);

    SoldierFigure* figure_ = nullptr;
    Node* puddle_ = nullptr;
    int iRandomAnimation_ = 0;  // The wound pattern, which a shell's burst takes over from the last use.
};

// Marks the blood under a death figure, which moves and fades it.
class PuddleOfBloodScript final : public Script {};

}  // namespace parapet
