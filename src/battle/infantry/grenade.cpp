/*
 * Flies a thrown grenade, bursts it and hurts what the burst touches. Throw frees the grenade from
 * its thrower and starts Fly, which takes its speed from Launch, moves the grenade step by step
 * until the fuse ends and calls Burst. Burst puts a bang into the scene and sends it the damage.
 * GrenadeBangScript then makes the sound and splinters and opens its collider for a step, during
 * which OnTriggerEnter deals the damage.
 */
#include "battle/infantry/grenade.hpp"

#include "battle/effects/sparks.hpp"
#include "battle/sound/audio_controller.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/units/damage.hpp"
#include "battle/units/units_controller.hpp"
#include "battle/world.hpp"
#include "engine/scene/scenes.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

constexpr float kGravity = 10;
// Counted from the throw, not from the landing.
constexpr float kFuseTime = 1.6f;
constexpr float kSpin = 200;
constexpr int kMostSpeedRaises = 10;

constexpr float kHopSpeed = 2;
constexpr float kTrenchWallBeyondTarget = 0.4f;
constexpr float kTrenchFloorBelowTarget = 1;

constexpr float kBurstLife = 1;
constexpr SparkFlight kSplinters{{5, 10}, {0.05f, 0.15f}, {0.4f, 0.8f}, {1.5f, 2.5f}, {0.97f, 0.95f}};

// The flatter of the two angles that reach `offset`, in radians; not a number when it is out of reach.
float AngleOfReach(Vec2 offset, float speed) {
    // At speed 10 and a level offset of 5, square is 100 and root about 86.6, which gives about 15
    // degrees. Adding the root instead would give the steep throw of 75. Beyond reach the root is
    // of a negative number, hence the NaN.
    const float square = speed * speed;
    const float root =
        std::sqrt(square * square - kGravity * (kGravity * offset.x * offset.x + 2 * square * offset.y));
    return std::atan((square - root) / (kGravity * offset.x));
}

}  // namespace

// Solves the fall for the time at which the height is endPosY: 1 picks the later moment, on the
// way down, and 0 the earlier. With velocityY 5, gravity 10 and equal heights these are 1 s and 0
// s. A height never reached, or another number, gives INFINITY.
float MovingInZAxisObjectsScript::CalculateFlyTimeOfObject(float velocityY, float gravity, float startPosY,
                                                           float endPosY, int numberOfReturnValue) {
    const float discriminant = velocityY * velocityY + 2 * gravity * (startPosY - endPosY);
    if (discriminant < 0 || (numberOfReturnValue != 0 && numberOfReturnValue != 1))
        return INFINITY;
    const float root = std::sqrt(discriminant);
    return (velocityY + (numberOfReturnValue == 1 ? root : -root)) / gravity;
}

void GrenadeScript::OnCreate() {
    // The parent is remembered now because Throw moves the grenade to the scene's root, and Burst
    // needs to find the way back.
    parentTR_ = Self().Parent();
    dirMove_ = static_cast<float>(Direction(SideOfLayer(parentTR_->Layer())));
}

void GrenadeScript::OnEnable() {
    ThrowMessage::Listen(Self().ObjectId(), this, &GrenadeScript::Throw);
}

void GrenadeScript::Throw(Vec3 enemyPos, bool isEnemyHuman, int damage) {
    Self().SetParent(Scenes::Root());
    StartRoutine(Fly(enemyPos, isEnemyHuman, damage));
}

// Gives the velocity, also in depth. A target out of reach is thrown at anyway, and replaced by a nearer one.
Vec3 GrenadeScript::Launch(Vec3& target) {
    const Vec3 from = Self().Position();
    const Vec2 offset = target - from;
    const float angle = AngleOfReach(offset, vxy_);
    if (std::isnan(angle)) {
        // The speed is a field, so what is raised here stays raised for later throws. From 10, a
        // level target 12 away takes one raise, to 11.
        for (int raise = 0; raise < kMostSpeedRaises && std::isnan(AngleOfReach(offset, vxy_)); ++raise)
            ++vxy_;
        const Vec2 velocity = Direction(45.f) * Vec2{dirMove_, 1} * vxy_;
        // The nearer target lies one second of horizontal travel away, at the height and depth of
        // the throw.
        target = from + Vec3{velocity.x, 0, 0};
        return {velocity, 0};
    }

    // For a throw to the left the angle comes out negative, and multiplying both parts by -1 turns
    // the grenade left and still upward.
    const Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * dirMove_ * vxy_;
    const float flyTime =
        MovingInZAxisObjectsScript::CalculateFlyTimeOfObject(velocity.y, kGravity, from.y, target.y, 1);
    // Depth is covered evenly, so that the grenade is on the target's line just as it comes down
    // to its height.
    return {velocity, flyTime > 0 ? (target.z - from.z) / flyTime : 0};
}

Routine GrenadeScript::Fly(Vec3 target, bool intoTrench, int damage) {
    // Launch may replace the target, so the bounce and rest places have to be worked out after it.
    Vec3 velocity = Launch(target);
    // Multiplying by the direction lets one comparison serve both sides: a trench target at -6
    // thrown at leftward gives 6.4, and the grenade passes it at x below -6.4.
    const float bounceX = target.x * dirMove_ + (intoTrench ? kTrenchWallBeyondTarget : 0);
    const float restY = target.y - (intoTrench ? kTrenchFloorBelowTarget : 0);
    bool hasBounced = false;

    for (float time = 0; time < kFuseTime; time += Time::Step) {
        const Vec3 position = Self().Position();
        // Without the flag, a grenade still beyond the wall on the next step would be turned round
        // again, and one on open ground would hop at every step.
        if (!hasBounced && position.x * dirMove_ > bounceX) {
            hasBounced = true;
            if (intoTrench)
                velocity.x = velocity.x > 0 ? -kHopSpeed : kHopSpeed;
            else
                velocity = {kHopSpeed * dirMove_, kHopSpeed, velocity.z};
        }
        // A grenade that is still rising is let through, as it may start below its resting height.
        if (position.y < restY && velocity.y <= 0) {
            velocity = {};
            Self().SetAngle(90);
        }
        // Gravity goes on pulling at a grenade that has landed, but its zero x speed keeps it from
        // being moved.
        if (velocity.x != 0 && velocity.y != 0)
            Self().SetPosition(position + velocity * Time::Step).SetAngle(time * kSpin);
        velocity.y -= kGravity * Time::Step;
        co_await NextStep{};
    }
    Burst(intoTrench, damage);
}

void GrenadeScript::Burst(bool intoTrench, int damage) {
    Vec3 position = Self().Position();
    position.z = position.y;
    if (intoTrench && TrenchesControllerScript::IsInPit(position.x))
        position.z += world::kTrenchDepth;
    EffectsPoolScript::AddObjectToScene(BlastPools::ParticleSmokeIndex, InFrontOf(position, 0.2f));
    // The bang begins to listen in its OnEnable, so it has to be in the scene before the message
    // goes to its id.
    const Node& burst = EffectsPoolScript::AddObjectToScene(UnitsControllerScript::GrenadeBangIndex, position);
    GrenadeBangScript::BurstMessage::Broadcast(burst.ObjectId(), intoTrench, damage);

    // The grenade goes back to its thrower switched off, to be thrown again; with no thrower left
    // to return to, it is destroyed.
    Self().SetActive(false);
    if (parentTR_)
        Self().SetParent(*parentTR_);
    else
        Self().Destroy();
}

void GrenadeBangScript::OnEnable() {
    // Bangs come from a pool, so the clock still holds the time of the last use.
    time_ = 0;
    BurstMessage::Listen(Self().ObjectId(), this, &GrenadeBangScript::SetTarget);
}

void GrenadeBangScript::OnStep() {
    time_ += Time::Step;
    if (time_ > kBurstLife)
        Self().SetActive(false);
}

void GrenadeBangScript::SetTarget(bool /*isEnemyHuman*/, int damage) {
    // Has to be set before Hurt opens the collider, since OnTriggerEnter reads it.
    damage_ = damage;
    AudioControllerScript::AddNewAudioSourceToScene(
        Self().Position(), AnyClipOf(UnitSounds::GrenadeBangAudioClip), SoundPriority::Must, 0.7f, 2, 50);
    StartRoutine(Hurt());
    FanOutSparks(Self().Position(), Self().Angle(), Random::Range(15, 20), kSplinters);
}

// The collider is on for a single step, so whoever walks into the bang during the rest of its
// second is not hurt.
Routine GrenadeBangScript::Hurt() {
    Collider& area = Self().Get<Collider>();
    area.SetEnabled(true);
    co_await NextStep{};
    area.SetEnabled(false);
}

// A tank is tall, and is only hit by a burst on its own line.
void GrenadeBangScript::OnTriggerEnter(Collider& other) {
    const Node& victim = other.Self();
    if (victim.Layer() == BattleLayers::TankCollider) {
        const Node& tank = victim.Parent().Parent();
        const float width = BattleData::TankSides[SideOfLayer(tank.Layer())].WidthInBattlefield;
        // For a tank 2 wide, a burst 0.9 off its line hurts it and one a full 1 off does not.
        if (std::abs(Self().Position().y - tank.Position().y) >= width / 2)
            return;
    }
    SendDamage(other, KillType::Grenade, damage_);
}

}  // namespace parapet
