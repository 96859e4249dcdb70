/*
 * Checks collider queries and trigger reports in a running Driver. Queries must answer from the
 * state of the moment, so they are asked right after a change. Trigger reports are gathered by a
 * script beside the trigger and read after Engine::Step, so those tests change nodes first, then
 * step, then look. Sentry writes the reports down as text for small exact scenes, and Tally keeps
 * them as a set of ids, which a long random run compares with Physics::Overlapping. One test
 * watches the heap instead.
 */
#include "engine/physics/physics.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "engine/engine.hpp"
#include "engine/sanitizer.hpp"
#include "engine/scripts/script.hpp"
#include "support/driver.hpp"

#if PARAPET_ADDRESS_SANITIZER
// The sanitizer's own allocator answers this; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace parapet {
namespace {

using testing::ElementsAre;

constexpr int kTriggers = 20;
constexpr int kBodies = 21;

// The box is two units wide and centred on its place, so it reaches one unit to each side: at x =
// 10 it spans 9 to 11.
Collider& AddBox(const char* name, Vec3 place, int layer = kBodies, Collider::Kind kind = Collider::Solid) {
    return Scenes::Root().Add(name, place, place.z).SetLayer(layer).Attach<Collider>(Shape::Box({2, 2}), kind);
}

TEST(Physics, QueriesListNearestFirstAndSeeChangesAtOnce) {
    const Driver game;
    Collider& far = AddBox("far", {0, 0, 1});
    Collider& older = AddBox("older", {0, 0, 0});
    Collider& newer = AddBox("newer", {0, 0, 0});
    // Depth decides first, so far at z = 1 comes last. Between the two at equal depth the one made
    // later wins.
    EXPECT_THAT(Physics::AtPoint({0, 0}, MaskOf(kBodies)), ElementsAre(&newer, &older, &far));

    // No step runs between these changes and the queries. The mirrored scale must still give a box
    // that rays and overlaps can hit.
    older.Self().SetX(10).SetLocalScale({-1, 1});
    newer.Self().SetLayer(kTriggers);
    EXPECT_THAT(Physics::AtPoint({0, 0}, MaskOf(kBodies)), ElementsAre(&far));
    // The mask alone hid newer from the query above: with all layers asked for it is found again.
    // The collider asked about is not in its own list.
    EXPECT_THAT(Physics::Overlapping(far, kAllLayers), ElementsAre(&newer));

    // The direction's length must not matter, only the 30 units of reach. The box's near face is
    // at x = 11, nine units from the start.
    const std::optional<RayHit> hit = Physics::Raycast({20, 0}, {-5, 0}, 30, MaskOf(kBodies));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target.Get(), &older);
    EXPECT_NEAR(hit->Point.x, 11, 1e-4);
    // Eight units end at x = 12, one short of the face.
    EXPECT_FALSE(Physics::Raycast({20, 0}, {-1, 0}, 8, MaskOf(kBodies)));
}

// Counts bytes handed out and not yet freed. With glibc that is the sum of what the arenas have in
// use and what was mapped separately for large blocks.
std::size_t HeapInUse() {
#if PARAPET_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// As on the layers of the menus and the map, which no trigger notices and some no query searches.
TEST(Physics, CollidersThatComeAndGoLeaveNothingBehindWhereNoTriggerLooks) {
    const Driver game;
    constexpr int kUnsearched = 22;
    Collider& searched = AddBox("searched", {});
    Collider& unsearched = AddBox("unsearched", {}, kUnsearched);
    const auto comeAndGo = [&](int times) {
        for (int time = 0; time < times; ++time) {
            for (Collider* collider : {&searched, &unsearched}) {
                collider->Self().SetActive(false);
                collider->Self().SetActive(true);
            }
            AddBox("passing", {}).Self().Destroy();
            // A failed ASSERT returns from this lambda only; the test itself goes on.
            ASSERT_FALSE(Physics::AtPoint({}, MaskOf(kBodies)).empty());
            Engine::Step();
        }
    };
    // The first thousand rounds let pools and lists grow to their lasting size, so that the
    // baseline holds no warm-up. After it, 64 KiB over 100,000 rounds is about 0.66 bytes a round:
    // even one byte left behind each time would fail.
    comeAndGo(1000);
    const std::size_t before = HeapInUse();
    comeAndGo(100'000);
    EXPECT_LT(HeapInUse(), before + 64 * 1024);
}

class Sentry final : public Script {
public:
    std::string Trace;
    // Starts as a callable that does nothing, because calling an empty std::function throws.
    std::function<void()> OnContact = [] {};

    void OnTriggerEnter(Collider& other) override {
        Trace += "+" + other.Self().Name();
        OnContact();
    }

    void OnTriggerLeave(Collider& other) override { Trace += "-" + other.Self().Name(); }

    // Takes the trace away with it, so each expectation sees the reports of one step alone.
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
    // Overlaps the trigger from the start, but its layer is not in the noticed mask, so it must
    // never show up in a trace.
    AddBox("unnoticed", {}, kTriggers);
    Collider& trigger = AddBox("trigger", {}, kTriggers, Collider::Trigger);
    Sentry& sentry = trigger.Self().Attach<Sentry>();
    EXPECT_EQ(sentry.Step(), "+a");
    EXPECT_EQ(sentry.Step(), "");

    // Four times the size, the trigger spans -4 to 4 and reaches b, which starts at 3. The
    // expected text also fixes the order within a step: enters before leaves.
    trigger.Self().SetLocalScale(4);
    a.Self().SetX(-20);
    EXPECT_EQ(sentry.Step(), "+b-a");

    trigger.SetEnabled(false);
    a.Self().SetX(0);
    // Switching the trigger off drops b without a leave, and a coming back goes unheard. Once on
    // again, the trigger starts from nothing and reports a anew.
    EXPECT_EQ(sentry.Step(), "");

    trigger.SetEnabled(true);
    // Both a and b overlap now. Hearing of a switches b off in the middle of the step, and b must
    // then not be reported.
    sentry.OnContact = [&b] { b.SetEnabled(false); };
    EXPECT_EQ(sentry.Step(), "+a");

    // Where its bounds cannot be worked out, it holds nothing.
    sentry.OnContact = [] {};
    trigger.Self().SetX(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(sentry.Step(), "-a");
    trigger.Self().SetX(0);
    EXPECT_EQ(sentry.Step(), "+a");
    a.Self().SetActive(false);
    EXPECT_EQ(sentry.Step(), "");
}

// What a trigger has heard, checked against what overlaps it after every step.
class Tally final : public Script {
public:
    std::set<int> Inside;

    // Fails on a second enter without a leave between; the leave below fails when there was no
    // enter.
    void OnTriggerEnter(Collider& other) override { EXPECT_TRUE(Inside.insert(other.Id()).second); }
    void OnTriggerLeave(Collider& other) override { EXPECT_EQ(Inside.erase(other.Id()), 1); }
};

// Now and then things are destroyed and made anew, and go where their bounds cannot be worked out. One layer of
// triggers notices its own kind.
TEST(Physics, TriggersHearOfAllThatWandersInAndOut) {
    const Driver game;
    constexpr int kOthers = 22;
    constexpr int kWatchers = 23;
    std::map<int, LayerMask> noticed{{kTriggers, MaskOf(kBodies)}, {kWatchers, MaskOf(kOthers, kWatchers)}};
    for (const auto& [layer, layers] : noticed)
        Physics::SetNoticed(layer, layers);
    // A fixed seed makes a failing run repeat itself, and the step in the trace then points to the
    // same moment.
    std::mt19937 chance(7);
    const auto roll = [&chance](float from, float to) {
        return std::uniform_real_distribution(from, to)(chance);
    };
    // True about once in oneIn calls.
    const auto now = [&chance](int oneIn) { return std::uniform_int_distribution(1, oneIn)(chance) == 1; };
    const auto nowhere = [&now] {
        return now(2) ? std::numeric_limits<float>::infinity() : std::numeric_limits<float>::quiet_NaN();
    };

    std::vector<Collider*> bodies;
    std::vector<Collider*> triggers;
    const auto addBody = [&] { bodies.push_back(&AddBox("body", {roll(-30, 30), roll(-3, 3), 0})); };
    const auto addTrigger = [&](int index) {
        // Indices 0, 3, 6 and 9 of the first twelve become watchers, the other eight plain
        // triggers.
        const int layer = index % 3 == 0 ? kWatchers : kTriggers;
        triggers.push_back(&AddBox("trigger", {roll(-30, 30), roll(-3, 3), 0}, layer, Collider::Trigger));
        triggers.back()->Self().Attach<Tally>();
    };
    // Nobody is told when something is switched off or destroyed.
    const auto forget = [&triggers](int id) {
        for (Collider* trigger : triggers)
            trigger->Self().Get<Tally>().Inside.erase(id);
    };
    for (int index = 0; index < 40; ++index)
        addBody();
    for (int index = 0; index < 12; ++index)
        addTrigger(index);

    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        // Now and then nothing moves, and once some triggers begin to notice more of what is already there.
        const bool still = step % 50 == 0;
        // Step 300 is a multiple of 50 and so a still one: the wider mask is the only change, and
        // bodies that lie there already must be reported. The assignment inside the call keeps the
        // expected mask equal to the one in force.
        if (step == 300)
            Physics::SetNoticed(kTriggers, noticed[kTriggers] = MaskOf(kBodies, kOthers));
        std::vector<Collider*> doomed;
        for (Collider* body : still ? std::vector<Collider*>{} : bodies) {
            Node& node = body->Self();
            node.Move({roll(-0.1f, 0.1f), roll(-0.05f, 0.05f)});
            if (now(50))
                node.SetX(roll(-30, 30));
            if (now(150))
                node.SetX(nowhere());
            // Changing layer without moving must count as leaving for triggers that notice only
            // the old layer and as entering for those that notice only the new one.
            if (now(80))
                node.SetLayer(node.Layer() == kBodies ? kOthers : kBodies);
            // Forgetting runs for both directions of the switch. When the body comes back on, no
            // tally holds its id and the erase does nothing.
            if (now(60)) {
                body->SetEnabled(!body->Enabled());
                forget(body->Id());
            }
            if (now(100)) {
                node.Destroy();
                doomed.push_back(body);
            }
        }
        for (Collider* trigger : still ? std::vector<Collider*>{} : triggers) {
            Node& node = trigger->Self();
            if (now(10))
                node.Move({roll(-0.5f, 0.5f), 0});
            if (now(200))
                node.SetX(nowhere());
            // Brings back triggers that were sent nowhere. The test is false for infinity and NaN
            // alike.
            if (now(20) && !std::isfinite(node.Position().x))
                node.SetX(roll(-30, 30));
            if (now(40))
                node.SetLocalScale(roll(0.2f, 3));
            if (now(100)) {
                trigger->SetEnabled(!trigger->Enabled());
                // Both sides must be forgotten: what this trigger held, and this trigger in the
                // tallies of watchers, which notice their own layer.
                node.Get<Tally>().Inside.clear();
                forget(trigger->Id());
            }
            if (now(300)) {
                node.Destroy();
                doomed.push_back(trigger);
            }
        }
        // Ids are read before the step, while the colliders are sure to exist. Afterwards the
        // doomed pointers are only compared, not followed.
        std::vector<int> doomedIds;
        std::ranges::transform(doomed, std::back_inserter(doomedIds), &Collider::Id);
        Engine::Step();
        for (Collider* gone : doomed) {
            std::erase(bodies, gone);
            std::erase(triggers, gone);
        }
        // Must come after the doomed have left the lists, because forget reaches through every
        // trigger still listed.
        for (const int id : doomedIds)
            forget(id);
        for (Collider* trigger : triggers) {
            if (!trigger->Enabled())
                continue;
            std::set<int> overlapping;
            for (const Collider* other : Physics::Overlapping(*trigger, noticed[trigger->Self().Layer()]))
                overlapping.insert(other->Id());
            ASSERT_EQ(trigger->Self().Get<Tally>().Inside, overlapping);
        }
        // Newcomers are made after the check and first judged after the next step. The index
        // starts again at 0, so a lone replacement is a watcher.
        while (bodies.size() < 40)
            addBody();
        for (int index = 0; triggers.size() < 12; ++index)
            addTrigger(index);
    }
}

}  // namespace
}  // namespace parapet
