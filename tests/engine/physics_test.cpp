#include "engine/physics/physics.hpp"

#include <gmock/gmock.h>

#include "engine/engine.hpp"
#include "engine/scripts/script.hpp"
#include "support/driver.hpp"

namespace parapet {
namespace {

using testing::ElementsAre;

constexpr int kTriggers = 20;
constexpr int kBodies = 21;

Collider& AddBox(const char* name, Vec3 place, int layer = kBodies, Collider::Kind kind = Collider::Solid) {
    return Scenes::Root().Add(name, place, place.z).SetLayer(layer).Attach<Collider>(Shape::Box({2, 2}), kind);
}

TEST(Physics, QueriesListNearestFirstAndSeeChangesAtOnce) {
    const Driver game;
    Collider& far = AddBox("far", {0, 0, 1});
    Collider& older = AddBox("older", {0, 0, 0});
    Collider& newer = AddBox("newer", {0, 0, 0});
    EXPECT_THAT(Physics::AtPoint({0, 0}, MaskOf(kBodies)), ElementsAre(&newer, &older, &far));

    older.Self().SetX(10).SetLocalScale({-1, 1});
    newer.Self().SetLayer(kTriggers);
    EXPECT_THAT(Physics::AtPoint({0, 0}, MaskOf(kBodies)), ElementsAre(&far));
    EXPECT_THAT(Physics::Overlapping(far, kAllLayers), ElementsAre(&newer));

    const std::optional<RayHit> hit = Physics::Raycast({20, 0}, {-5, 0}, 30, MaskOf(kBodies));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target.Get(), &older);
    EXPECT_NEAR(hit->Point.x, 11, 1e-4);
    EXPECT_FALSE(Physics::Raycast({20, 0}, {-1, 0}, 8, MaskOf(kBodies)));
}

class Sentry final : public Script {
public:
    std::string Trace;
    std::function<void()> OnContact = [] {};

    void OnTriggerEnter(Collider& other) override {
        Trace += "+" + other.Self().Name();
        OnContact();
    }

    void OnTriggerLeave(Collider& other) override { Trace += "-" + other.Self().Name(); }

    std::string Step() {
        Engine::Step();
        return std::exchange(Trace, "");
    }
};

TEST(Physics, TriggersReportEachEntryAndExitOnceAndNothingForWhatIsSwitchedOff) {
    const Driver game;
    Physics::SetNoticed(kTriggers, MaskOf(kBodies));
    Collider& a = AddBox("a", {1, 0, 0});
    Collider& b = AddBox("b", {4, 0, 0});
    AddBox("unnoticed", {}, kTriggers);
    Collider& trigger = AddBox("trigger", {}, kTriggers, Collider::Trigger);
    Sentry& sentry = trigger.Self().Attach<Sentry>();
    EXPECT_EQ(sentry.Step(), "+a");
    EXPECT_EQ(sentry.Step(), "");

    trigger.Self().SetLocalScale(4);
    a.Self().SetX(-20);
    EXPECT_EQ(sentry.Step(), "+b-a");

    trigger.SetEnabled(false);
    a.Self().SetX(0);
    EXPECT_EQ(sentry.Step(), "");

    trigger.SetEnabled(true);
    sentry.OnContact = [&b] { b.SetEnabled(false); };
    EXPECT_EQ(sentry.Step(), "+a");
    a.Self().SetActive(false);
    EXPECT_EQ(sentry.Step(), "");
}

}  // namespace
}  // namespace parapet
