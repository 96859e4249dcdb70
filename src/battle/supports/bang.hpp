#pragma once

#include "battle/effects/effect_setup.hpp"
#include "battle/supports/bang_kinds.hpp"

namespace parapet {

class BlastAnimation;
class SpriteRenderer;
struct HullMark;

struct ShellLanding {
    Ref<Node> Tank;  // Empty on the ground.
    Side Launcher = Side::Left;
    Vec3 Position;
    float TravelX = 0;
};

// The explosion of a mortar, artillery or anti-tank shell. On the ground it kills the men of either side around
// it; on a tank it hurts that tank alone.
class BangScript final : public EffectScript<ShellLanding> {
public:
    BangScript(SupportKind kind, BlastAnimation& animation, SpriteRenderer& haze)
        : supportType_(kind), kind_(BangKind::Of(kind)), animation_(animation), haze_(haze) {}

    void OnTriggerEnter(Collider& other) override;

private:
    void Begin(ShellLanding landing) override;

    Routine HitGround(float travelX);
    void ThrowEarth();
    Routine AddDustLines(float travelX);

    void HitTank(Node& tank, Side launcher);
    void BurstOnHull(const HullMark& mark);

    void AddSound(bool isHitTank);
    void AddSmokesEffects();
    Routine Deactivation(std::string_view clip);

    SupportKind supportType_;
    const BangKind& kind_;
    BlastAnimation& animation_;
    SpriteRenderer& haze_;
};

}  // namespace parapet
