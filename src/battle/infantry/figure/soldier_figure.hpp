#pragma once

#include "battle/infantry/figure/soldier_pose.hpp"
#include "battle/infantry/figure/uniform.hpp"
#include "engine/animation/animator.hpp"
#include "engine/graphics/renderer.hpp"

namespace parapet {

// What a death has done to a figure. A lost piece leaves a wound at its joint.
struct Wounds {
    bool Chest = false;
    bool Head = false;
    bool LostHelmet = false;
    bool LostNearForearm = false;
    bool LostFarForearm = false;
    bool LostNearBoot = false;
    bool LostNearShin = false;
    bool LostFarShin = false;
    bool LostLegs = false;

    bool operator==(const Wounds&) const = default;
};

// Draws a whole soldier, living or dead, about his middle. He is posed only when he is seen, and faces the way
// of his node's x axis.
class SoldierFigure final : public Renderer {
public:
    SoldierFigure(Country country, CrewKind kind) : uniform_(Uniform::Of(country, kind)) {}

    Animator<SoldierPose> AR;
    Wounds Injuries;
    Color LegColor;
    bool IsArmed = true;
    bool CastsShadow = true;

    // How fast his node is moving, forward and up. He is drawn where that takes him between physics steps.
    Vec2 Drift;

    const Uniform& Wears() const { return uniform_; }

    // The colour that his legs have now, darker in a trench.
    Color CurrentLegColor() const { return LegColorIn(AR.CurrentPose().Body); }

    // Where a point of a pose is in the world.
    Vec3 ToWorld(Vec2 posePoint) const;

    Rect LocalBounds() const override;

private:
    void Draw(Canvas& canvas) override;
    Color LegColorIn(const Stance& stance) const;

    const Uniform& uniform_;
};

}  // namespace parapet
