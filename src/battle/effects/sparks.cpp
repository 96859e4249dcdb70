/*
 * Moves the sparks and flashes of hits, with a routine for each node. FanOutSparks shows pooled
 * sparks that fly along the angle they are given and hide when their lifetime ends. A ricochet
 * keeps its sparks as children instead: BulletSparkBigScript switches some of them on, each
 * reports through ChildDisabled when its flight is over, and the last report hides the whole
 * effect. Changes made per frame wait on NextRunningFrame, while the halo works out its size from
 * the time left and needs no such care.
 */
#include "battle/effects/sparks.hpp"

#include "battle/effects/blast_pools.hpp"
#include "engine/graphics/renderer.hpp"

namespace parapet {
namespace {

// Shrinks x, the length along the flight, and leaves the thickness alone. Four calls bring the
// length to about half.
void Shorten(Node& spark) {
    constexpr float kShorteningPerFrame = 1.2f;
    spark.SetLocalScale(spark.LocalScale() / Vec2{kShorteningPerFrame, 1});
}

// Waits for the next frame in which time passes, so that what changes per frame stands still in a pause.
Routine NextRunningFrame() {
    do
        co_await NextFrame{};
    while (Time::Delta() == 0);
}

}  // namespace

void SparkBangScript::OnCreate() {
    // The tint is drawn at creation and not in Begin, so a spark keeps it each time it is reused.
    Self().Get<Renderer>().SetColor({1, Random::Range(0.6f, 1.f), Random::Range(0.6f, 1.f)});
}

void SparkBangScript::Begin(SparkFlight flight) {
    Self().SetLocalScale(DrawBetween(flight.MinScale, flight.MaxScale));
    const float lifetime = flight.Lifetime.Draw();
    const float speed = flight.Speed.Draw();
    StartRoutine(StartFly(lifetime, speed, flight.SpeedKeptPerFrame.Draw()));
}

Routine SparkBangScript::StartFly(float lifetime, float speed, float speedKept) {
    // The heading is read once, from the angle at which the spark was shown.
    const Vec2 heading = Direction(Self().Angle());
    for (float age = 0; age < lifetime; age += Time::Delta()) {
        if (2 * age >= lifetime)
            Shorten(Self());
        Self().Move(heading * speed * Time::Delta());
        speed *= speedKept;
        co_await NextRunningFrame();
    }
    Self().SetActive(false);
}

void FanOutSparks(Vec3 position, float angle, int count, const SparkFlight& flight) {
    constexpr int kFan = 140;
    // The fan follows half of what the angle exceeds the last quarter turn by: 60 gives a tilt of
    // 30, and 100 gives 5.
    const float tilt = std::fmod(angle, 90.f) / 2;
    for (int spark = 0; spark < count; ++spark) {
        // These are whole numbers, so the product comes before the division. Seven sparks start at
        // 180 / 7 = 25 degrees and go on in steps of 20 up to 145. A count of zero skips the loop
        // and with it the division.
        const int degrees = kFan * spark / count + 180 / count;
        ShowEffect(BlastPools::SparkIndex, position, tilt + static_cast<float>(degrees), flight);
    }
}

void BulletSparkBigScript::OnEnable() {
    Self().SetLocalScale({Self().Angle() == 1 ? 1 : -1, 1});
    StartRoutine(Flash(&Self().Find("Flash")));

    // The flash is the last child.
    enabledChildCount_ = Random::Range(2, Self().ChildCount());
    // With six children and a draw of 3, the sparks 0 to 2 are shown, 3 and 4 are hidden, and the
    // flash at 5 is left to its own routine. The count must match the sparks switched on, since
    // ChildDisabled counts it down to zero.
    for (int index = 0; index < Self().ChildCount() - 1; ++index)
        Self().Child(index).SetLocalAngle(DrawDegrees(-90, 90)).SetActive(index < enabledChildCount_);
}

Routine BulletSparkBigScript::Flash(Node* flash) {
    constexpr float kFlashLifetime = 0.08f;
    flash->SetLocalScale(1).SetActive(true);
    // The wait comes before the halving, so the flash is seen at full size for at least a frame.
    for (float left = kFlashLifetime; left > 0; left -= Time::Delta()) {
        co_await NextRunningFrame();
        flash->SetLocalScale(flash->LocalScale() / 2.f);
    }
    flash->SetActive(false);
}

void BulletSparkBigScript::ChildDisabled(Node& spark) {
    spark.SetActive(false);
    if (--enabledChildCount_ <= 0)
        Self().SetActive(false);
}

Routine BulletSparkScript::Fly() {
    constexpr float kStretchingSpeed = 0.8f;
    constexpr float kDartingSpeed = 4;
    // Stretching takes half of the flight. With a lifetime_ of 0.1 and a draw of 1.6 the flight
    // lasts 0.16 seconds, and the length grows towards 0.08 / 0.1 = 0.8 before it shrinks.
    const float flightTime = lifetime_ * Random::Range(1.f, 2.f);
    // The last flight left the spark away from its parent's centre and shortened, so both are
    // reset.
    Self().SetLocalPosition(Vec2{}).SetLocalScale({0, 0.5f});
    for (float age = 0; age < flightTime; age += Time::Delta()) {
        const bool isStretching = 2 * age < flightTime;
        if (isStretching)
            Self().SetLocalScale({age / lifetime_, Self().LocalScale().y});
        else
            Shorten(Self());
        const float distance = (isStretching ? kStretchingSpeed : kDartingSpeed) * Time::Delta();
        Self().SetLocalPosition(Vec2{Self().LocalPosition()} + Direction(Self().LocalAngle()) * distance);
        co_await NextRunningFrame();
    }
    // This hides the spark's own node, and the parent's too if it is the last, so it has to be the
    // final step.
    Self().Parent().Get<BulletSparkBigScript>().ChildDisabled(Self());
}

Routine HaloBangScript::ActivateHaloFunc(HaloSetup setup) {
    for (float left = setup.Lifetime; left > 0; left -= Time::Delta()) {
        Self().SetLocalScale(setup.StartScale * (left / setup.Lifetime));
        co_await NextFrame{};
    }
    Self().SetActive(false);
}

}  // namespace parapet
