#pragma once

#include <vector>

#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {

// A part of a tank that turns as it drives.
class RunningGear {
public:
    virtual void Roll(float distance) = 0;

protected:
    ~RunningGear() = default;
};

// Draws a chain of plates around a closed path. The field is seen from a little above, so each plate also shows
// its width, straight up the screen.
class TankTrack final : public Renderer, public RunningGear {
public:
    enum Kind {
        Linked,     // Around a solid frame: its links, and the plates that face up.
        WheelTread  // Behind an open wheel: every plate, and no links (TsarTankWheelSurfaceScript).
    };

    // The path runs clockwise.
    TankTrack(std::vector<Vec2> path, Kind kind, float width);

    static std::vector<Vec2> Circle(float radius);

    void Roll(float distance) override;
    Rect LocalBounds() const override { return bounds_; }

private:
    void Draw(Canvas& canvas) override;
    std::vector<Vec2> Joints() const;

    std::vector<Vec2> path_;
    Kind kind_;
    float width_;
    Sprite plate_ = Sprite::Load("tanks/track_plate");
    Sprite link_ = Sprite::Load("tanks/track_link");
    Rect bounds_;
    int linkCount_ = 0;
    float pitch_ = 0;
    float rolled_ = 0;  // Less than one pitch.
};

// Turns its object as a wheel that rolls along the ground: the Tsar tank's two big wheels (TsarTankWheelScript)
// and its small one (TsarTankSmallWheelScript).
class WheelScript final : public Script, public RunningGear {
public:
    explicit WheelScript(float radius) : wheelPerimetr_(radius * 2 * kPi * 0.99f) {}

    void Roll(float distance) override;

private:
    float wheelPerimetr_;
};

// Leaves a set of track marks, one at each offset, for every mark's length that the tank drives.
class TankSetTrailsScript final : public Script {
public:
    explicit TankSetTrailsScript(std::vector<Vec2> offsets) : offsets_(std::move(offsets)) {}

    void TankMoved(float deltaDistance);

private:
    std::vector<Vec2> offsets_;
    float deltaDistanceForGeneration_ = Sprite::Load("tanks/track_mark").Size().x;
    float deltaDistanceCounterX_ = 0;
};

}  // namespace parapet
