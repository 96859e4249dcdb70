/*
 * Checks when coroutines started by a script run, wait and end. Routines marked with a letter add
 * it to the fixture's trace each time they get to run, so the trace shows both how often and in
 * which order they were resumed. Tests start routines on fresh host objects, advance the Driver or
 * call Engine::Frame directly, and compare the text.
 */
#include <gmock/gmock.h>

#include "engine/engine.hpp"
#include "engine/scripts/script.hpp"
#include "support/driver.hpp"

namespace parapet {
namespace {

class Routines : public testing::Test {
protected:
    Routines() {
        game.Start([](Node&) {});
    }

    static Script& NewScript() { return Scenes::Root().Add("host").Attach<Script>(); }

    // Never ends by itself. The mark is written before the wait, so starting the routine already
    // leaves one mark, which several tests take away before they count.
    template <class Wait>
    Routine Repeat(char mark, Wait wait) {
        for (;;) {
            trace += mark;
            co_await wait;
        }
    }

    std::string TakeTrace() { return std::exchange(trace, ""); }

    Driver game;
    std::string trace;
};

TEST_F(Routines, RunTheirFirstStepAtOnceAndResumeInTheFramesOrderThenInStartOrder) {
    Script& script = NewScript();
    script.StartRoutine(Repeat('e', EndOfFrame{}));
    script.StartRoutine(Repeat('f', NextFrame{}));
    script.StartRoutine(Repeat('1', NextStep{}));
    NewScript().StartRoutine(Repeat('2', NextStep{}));
    EXPECT_EQ(TakeTrace(), "ef12");
    // A frame two steps long runs both step routines twice, then f, then e, although e was started
    // first.
    Engine::Frame(2 * Time::Step);
    EXPECT_EQ(TakeTrace(), "1212fe");
}

TEST_F(Routines, WaitsForSecondsStandStillAtTimeScaleZero) {
    NewScript().StartRoutine(Repeat('s', Seconds{1}));
    // Fifty-nine frames leave the wait one frame short of its second. The five seconds at scale 0
    // add nothing, and the sixtieth frame completes it.
    game.Frames(59);
    Time::SetScale(0);
    game.Wait(5);
    EXPECT_EQ(trace, "s");
    Time::SetScale(1);
    game.Frames();
    EXPECT_EQ(trace, "ss");
}

TEST_F(Routines, DieWithTheirObjectButNotWithTheirScript) {
    Script& hidden = NewScript();
    Script& destroyed = NewScript();
    Script& disabled = NewScript();
    hidden.StartRoutine(Repeat('h', NextFrame{}));
    destroyed.StartRoutine(Repeat('x', EndOfFrame{}));
    disabled.StartRoutine(Repeat('d', NextFrame{}));
    TakeTrace();

    hidden.Self().SetActive(false);
    // Started while its object is inactive, n must not run even its first step, and reactivating
    // the object revives neither it nor h.
    hidden.StartRoutine(Repeat('n', NextFrame{}));
    hidden.Self().SetActive(true);
    destroyed.Self().Destroy();
    disabled.SetEnabled(false);
    game.Frames(2);
    EXPECT_EQ(trace, "dd");
}

// The scheduler frees ended routines a few at a time and now and then closes up the rest.
TEST_F(Routines, KeepTheirOrderWaitsAndNamesWhenMostOfThoseBeforeThemAreGone) {
    Script& script = NewScript();
    std::vector<RoutineId> ids;
    for (char mark = 'a'; mark <= 'l'; ++mark) {
        if (mark == 'e' || mark == 'i')
            ids.push_back(script.StartRoutine(Repeat(mark, NextFrame{})));
        else
            ids.push_back(script.StartRoutine(Repeat(mark, NextStep{})));
    }
    // Eight of the twelve go, leaving e, i, j and l. Ids are found by letter: 'j' - 'a' is 9.
    for (const char gone : std::string("abcdfghk"))
        script.StopRoutine(ids[gone - 'a']);
    game.Frames();
    // Started after the frame that gives the scheduler time to tidy up, m must still queue behind
    // l.
    script.StartRoutine(Repeat('m', NextStep{}));
    TakeTrace();

    Engine::Frame(2 * Time::Step);
    // Two steps give jlm twice, then the frame waiters e and i follow in start order.
    EXPECT_EQ(TakeTrace(), "jlmjlmei");
    script.StopRoutine(ids['l' - 'a']);
    script.StopRoutine(ids['e' - 'a']);
    Engine::Frame(Time::Step);
    EXPECT_EQ(TakeTrace(), "jmi");
    // Ids must keep naming the same routines after others have gone.
    EXPECT_TRUE(script.IsRunning(ids['j' - 'a']));
    EXPECT_FALSE(script.IsRunning(ids['l' - 'a']));
}

Routine StopItself(Script* script, std::string* trace) {
    co_await NextFrame{};
    // Stopping cannot cut short the code that is running: it goes on to the next co_await and is
    // not resumed from there.
    script->StopAllRoutines();
    *trace += "runs on";
    co_await NextFrame{};
    *trace += ", too far";
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
    Script& script = NewScript();
    script.StartRoutine(StopItself(&script, &trace));
    game.Frames(3);
    EXPECT_EQ(trace, "runs on");
}

Routine Inner(std::string* trace, bool throws) {
    co_await NextFrame{};
    if (throws)
        throw std::runtime_error("oops");
    *trace += "inner ";
}

Routine Outer(std::string* trace) {
    // The inner routine's wait holds up the outer one too. The first frame yields both words; in
    // the second the inner one throws, which ends the outer one as well.
    co_await Inner(trace, false);
    *trace += "outer";
    co_await Inner(trace, true);
    *trace += " too far";
}

TEST_F(Routines, AwaitOneAnotherAndAnExceptionEndsTheWholeChain) {
    Script& script = NewScript();
    const RoutineId id = script.StartRoutine(Outer(&trace));
    // The exception must not escape from the frames but be reported, and once only for the whole
    // chain.
    EXPECT_THAT(game.CollectErrors([this] { game.Frames(4); }), testing::SizeIs(1));
    EXPECT_EQ(trace, "inner outer");
    EXPECT_FALSE(script.IsRunning(id));
}

}  // namespace
}  // namespace parapet
