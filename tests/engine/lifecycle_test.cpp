/*
 * Checks the order of script callbacks, deferred destruction, scene changes, timing and errors,
 * and then how nodes follow their parents. Recorder scripts append each callback to one shared
 * list, which the tests empty and compare with the exact expected order. The driver advances
 * frames and time, so effects that are put off until a frame can be checked both before and after
 * it. The transform tests read positions and sibling order straight from the nodes.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.hpp"
#include "engine/scene/prefabs.hpp"
#include "engine/scripts/script.hpp"
#include "support/driver.hpp"

namespace parapet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all recorders and not tied to one test, so several tests discard the entries of their
// own setup before the part they check.
std::vector<std::string> events;

std::vector<std::string> TakeEvents() {
    return std::exchange(events, {});
}

class Recorder : public Script {
protected:
    void Record(const char* what) const { events.push_back(Self().Name() + " " + what); }

    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnStart() override { Record("start"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }
    void OnFocusChanged(bool focused) override { Record(focused ? "focus" : "blur"); }
    void OnQuit() override { Record("quit"); }
};

// Creates another object in the middle of its own creation, to show where the callbacks of the
// newcomer fall.
class Maker final : public Recorder {
    void OnCreate() override {
        Record("create");
        Prefabs::Make("made", [](Node& root) { root.Attach<Recorder>(); });
    }
};

TEST(Lifecycle, ScenesAreCreatedThenStartedInOrderAndHiddenObjectsWait) {
    Driver game;
    game.Start([](Node& root) {
        Node& first = root.Add("a");
        first.Attach<Maker>();
        first.Add("child").Attach<Recorder>();
        root.Add("hidden").SetActive(false).Attach<Recorder>();
    });
    // Creating and enabling go object by object, with "made" slipping in before "a" is enabled.
    // Starting waits until everything exists, so a start callback can rely on the whole scene.
    EXPECT_THAT(TakeEvents(), ElementsAre("a create", "made create", "made enable", "a enable", "child create",
                                          "child enable", "a start", "child start", "made start"));

    // It was hidden from the beginning and has had no create callback, so destroying it must not
    // report a disable or destroy either.
    Scenes::Root().Find("hidden").Destroy();
    game.Frames();
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST(Lifecycle, DestructionIsDeferredAndEmptiesHandles) {
    Driver game;
    game.Start([](Node& root) {
        root.Add("a").Add("child").Attach<Recorder>();
        root.Add("b");
    });
    TakeEvents();
    const Ref<Node> child = game.Find("child");
    const Ref<Recorder> script = child->Get<Recorder>();
    child->Destroy();
    // The child is doomed twice, directly and through its parent, yet must be taken down only
    // once.
    game.Find("a").Destroy();
    // Until the frame runs the doomed node still exists, and handles to it still work.
    EXPECT_TRUE(child);

    game.Frames();
    EXPECT_THAT(TakeEvents(), ElementsAre("child disable", "child destroy"));
    EXPECT_EQ(game.Find("b").SiblingIndex(), 0);
    // A new object may take over the place of the old one. The old handles must stay empty and not
    // point to the newcomer.
    Scenes::Root().Add("takes the freed slot").Attach<Recorder>();
    EXPECT_FALSE(child || script);
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST(Lifecycle, AnObjectMayDoomAnotherWhileTheirSceneGoes) {
    // Destroys a sibling from inside the teardown of the scene, when the tree is already being
    // taken apart.
    class Destroyer final : public Script {
        void OnDisable() override { Self().Parent().Find("other").Destroy(); }
    };
    Driver game;
    game.Start([](Node& root) {
        root.Add("first").Attach<Destroyer>();
        root.Add("other");
    });
    EXPECT_NO_THROW(game.Quit());
}

TEST(Lifecycle, TheOldSceneGoesWhollyBeforeTheNewAndClosingTellsOfFocusThenQuit) {
    Driver game;
    game.Start([](Node& root) {
        root.Add("a").Attach<Recorder>();
        root.Add("b").Attach<Recorder>();
    });
    TakeEvents();
    Scenes::Register("Next", [](Node& root) { root.Add("new").Attach<Recorder>(); });
    Scenes::Load("Next");
    // Loading is only requested here; the old scene lives on until the next frame.
    EXPECT_THAT(TakeEvents(), IsEmpty());
    game.Frames();
    game.Quit();
    // All old objects are disabled before the first of them is destroyed, and the new scene is
    // created only after that.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("a disable", "b disable", "a destroy", "b destroy", "new create", "new enable",
                            "new start", "new blur", "new quit", "new disable", "new destroy"));
}

class Counter final : public Script {
public:
    int Steps = 0;
    int Frames = 0;
    bool Throws = false;

private:
    void OnStep() override { ++Steps; }
    void OnFrame() override {
        ++Frames;
        if (Throws)
            throw std::runtime_error("oops");
    }
};

TEST(Lifecycle, StepsFollowTheTimeScaleAndNothingRunsOutOfFocus) {
    Driver game;
    game.Start([](Node&) {});
    const Counter& counter = Scenes::Root().Attach<Counter>();
    int frames = 0;
    int steps = 0;
    for (const auto& [scale, stepsPerSecond] : {std::pair{1.f, 50}, {2.f, 100}, {0.f, 0}}) {
        Time::SetScale(scale);
        game.Wait(1);
        // Steps follow game time at 50 a second, so a scale of 2 doubles them and 0 stops them.
        // Frames keep to 60 whatever the scale. Both totals run on from one scale to the next.
        EXPECT_EQ(counter.Steps, steps += stepsPerSecond);
        EXPECT_EQ(counter.Frames, frames += 60);
    }
    game.LoseFocus();
    game.Wait(1);
    EXPECT_EQ(counter.Frames, frames);
}

TEST(Lifecycle, AnExceptionEndsOnlyItsCallbackAndFailsATestThatMeetsIt) {
    Driver game;
    game.Start([](Node&) {});
    Scenes::Root().Attach<Counter>().Throws = true;
    const Counter& later = Scenes::Root().Attach<Counter>();
    // The first counter throws, yet the one attached after it still gets its frame. Collected
    // errors are handed to the test, while outside CollectErrors the same exception comes out of
    // Frames.
    EXPECT_THAT(game.CollectErrors([&] { game.Frames(); }), ElementsAre(HasSubstr("oops")));
    EXPECT_EQ(later.Frames, 1);
    EXPECT_THROW(game.Frames(), std::runtime_error);
}

TEST(Transforms, FollowTheirParentsAndReadBackExactly) {
    const Driver game;
    Node& parent = Scenes::Root().Add("parent", {10, 0}, 2).SetLocalScale({-2, 0.3f});
    Node& child = parent.Add("child", {1, 0}, 1);
    // The parent's scale mirrors the child's offset, so x is 10 - 2 x 1 = 8, and the depths add up
    // to 3.
    EXPECT_EQ(child.Position(), Vec3(8, 0, 3));
    parent.Move({1, 0});
    EXPECT_EQ(child.Position().x, 9);

    const Vec3 awkward{0.1f, 77.7f, -9.99999f};
    // Reading back must be exact even though the parent's scale of 0.3 lies between the local and
    // the world position.
    EXPECT_EQ(child.SetPosition(awkward).Position(), awkward);
    EXPECT_EQ(child.SetAngle(-30).Angle(), 330);
    child.SetParent(Scenes::Root());
    EXPECT_EQ(child.Position(), awkward);
    // Under the root the child takes over the scale it had through its parent, so neither its size
    // nor its place changes.
    EXPECT_EQ(child.LocalScale(), Vec2(-2, 0.3f));
}

// While collecting the names it also checks that each child's sibling index leads back to that
// same child.
std::string NamesOf(const Node& parent) {
    std::string names;
    for (const Node* child : parent.Children()) {
        EXPECT_EQ(&parent.Child(child->SiblingIndex()), child);
        names += child->Name();
    }
    return names;
}

TEST(Transforms, ChildrenKeepTheirOrderAndFollowEveryMoveOfTheirParent) {
    Driver game;
    game.Start([](Node&) {});
    Node& parent = Scenes::Root().Add("parent");
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i"})
        parent.Add(name, {1, 0});
    Collider& footprint = parent.Child(8).Attach<Collider>(Shape::Box({1, 1}));
    parent.Find("b").Destroy();
    parent.Find("f").Destroy();
    game.Frames();
    parent.Find("d").SetParent(Scenes::Root());
    Scenes::Root().Find("d").SetParent(parent);
    // Two are gone, and "d" has left and come back, which puts it at the end instead of in its old
    // place.
    EXPECT_EQ(NamesOf(parent), "aceghid");
    EXPECT_EQ(parent.Find("i").SiblingIndex(), 5);

    parent.Move({0, 5});
    parent.SetLocalScale(2);
    // Local x of 1 doubles to 2, and the parent's move supplies the 5.
    for (const Node* child : parent.Children())
        EXPECT_EQ(child->Position(), Vec3(2, 5, 0)) << child->Name();
    // The collider was attached before all these changes, so finding it here shows that it
    // followed its node.
    EXPECT_THAT(Physics::AtPoint({2, 5.9f}, kAllLayers), ElementsAre(&footprint));
}

}  // namespace
}  // namespace parapet
