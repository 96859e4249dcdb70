/*
 * Moves the parts of a tank that follow its driving: track chains, wheels and the marks left on
 * the ground. Each part takes the distance driven since the last step and keeps what it needs as a
 * remainder or an angle. A track turns its remainder into joints anew for each drawing, so nothing
 * about single links is stored.
 */
#include "battle/tanks/running_gear.hpp"

#include <glm/common.hpp>

#include "battle/effects/blast_pools.hpp"
#include "battle/effects/effects_pool.hpp"
#include "battle/field/all.hpp"
#include "engine/graphics/canvas.hpp"

namespace parapet {
namespace {

constexpr float kLinkLength = 0.25f;

}  // namespace

TankTrack::TankTrack(std::vector<Vec2> path, Kind kind, float width)
    : path_(std::move(path)), kind_(kind), width_(width), bounds_{path_.front(), path_.front()} {
    // Repeating the first corner closes the path, so the loops over pairs of corners also cover
    // the last side.
    path_.push_back(path_.front());
    float length = 0;
    for (std::size_t corner = 1; corner < path_.size(); ++corner) {
        length += Distance(path_[corner - 1], path_[corner]);
        bounds_ = {glm::min(bounds_.Min, path_[corner]), glm::max(bounds_.Max, path_[corner])};
    }
    bounds_ = bounds_.Grown(width_);
    // The pitch is stretched or shrunk so that a whole number of links fits. A path of 3.1 gives
    // 12.4, so 12 links of about 0.258 each. The path must be long enough to round to at least one
    // link.
    linkCount_ = RoundToInt(length / kLinkLength);
    pitch_ = length / static_cast<float>(linkCount_);
}

std::vector<Vec2> TankTrack::Circle(float radius) {
    constexpr int kStepDegrees = 10;
    std::vector<Vec2> circle;
    // Counting down makes the path clockwise, as the constructor asks. The 36 points run from 360
    // to 10 degrees; the constructor closes the gap.
    for (int degrees = 360; degrees > 0; degrees -= kStepDegrees)
        circle.push_back(radius * Direction(static_cast<float>(degrees)));
    return circle;
}

void TankTrack::Roll(float distance) {
    // The chain looks the same after each pitch, so the remainder is enough: with a pitch of 0.25,
    // 0.2 rolled on by 0.1 becomes 0.05.
    rolled_ = std::fmod(rolled_ + distance, pitch_);
}

// Where the links meet, with the first joint once more at the end.
std::vector<Vec2> TankTrack::Joints() const {
    std::vector<Vec2> joints;
    float along = rolled_;
    for (std::size_t corner = 1; corner < path_.size(); ++corner) {
        const float length = Distance(path_[corner - 1], path_[corner]);
        // What is left over at a corner carries on into the next side. With a pitch of 0.25 and a
        // side of 0.6, joints fall at 0, 0.25 and 0.5, and the next one lies 0.15 into the
        // following side. The link count keeps rounding errors from adding one joint too many.
        for (; along < length && std::ssize(joints) < linkCount_; along += pitch_)
            joints.push_back(Lerp(path_[corner - 1], path_[corner], along / length));
        along -= length;
    }
    joints.push_back(joints.front());
    return joints;
}

void TankTrack::Draw(Canvas& canvas) {
    const std::vector<Vec2> joints = Joints();
    const Vec2 across{0, width_};
    for (std::size_t next = 1; next < joints.size(); ++next) {
        const Vec2 along = joints[next] - joints[next - 1];
        const Vec2 centre = joints[next] + (across - along) / 2.f;
        // On a clockwise path the upper run goes to the right, so a positive x picks the plates
        // that face up.
        if (along.x > 0 || kind_ == WheelTread)
            canvas.Draw(plate_, {along / plate_.Size().x, across / plate_.Size().y, centre});
    }
    if (kind_ == WheelTread)
        return;
    for (std::size_t next = 1; next < joints.size(); ++next) {
        const Vec2 along = joints[next] - joints[next - 1];
        canvas.Draw(link_, Affine::Of(joints[next] - along / 2.f, AngleOf(along)));
    }
}

void WheelScript::Roll(float distance) {
    // Angles grow anticlockwise, so driving forward takes away: a quarter of the perimeter turns
    // the wheel by -90 degrees.
    Self().SetLocalAngle(Self().LocalAngle() - 360 * distance / wheelPerimetr_);
}

void TankSetTrailsScript::TankMoved(float deltaDistance) {
    const float direction = deltaDistance >= 0 ? 1 : -1;
    deltaDistanceCounterX_ += deltaDistance;
    // One long step can leave several marks. With marks of 0.4 and 1.0 on the counter, they go 0.6
    // and 0.2 behind the tank, and 0.2 stays for next time. The factor `direction` lets the same
    // loop serve both ways.
    while (deltaDistanceCounterX_ * direction >= deltaDistanceForGeneration_) {
        deltaDistanceCounterX_ -= deltaDistanceForGeneration_ * direction;
        // Taking off what is left on the counter makes the marks meet without a gap.
        const Vec2 origin = Vec2{Self().Position()} - Vec2{deltaDistanceCounterX_, 0};
        for (const Vec2& offset : offsets_)
            EffectsPoolScript::AddObjectToScene(BlastPools::TankTrailIndex,
                                                {origin + offset, ALL::GameplayArea[0].z - 0.00001f});
    }
}

}  // namespace parapet
