#include "engine/engine.hpp"

#include "engine/graphics/drawing.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/pointer.hpp"
#include "engine/scene/animated.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scripts/guard.hpp"
#include "engine/scripts/routine_scheduler.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {
namespace {

// After a stall the game slows down rather than leaps.
constexpr float kLongestFrame = 0.1f;

std::vector<std::function<void()>> posted;
bool focused = true;

void RunPosted() {
    for (const auto& callback : std::exchange(posted, {})) {
        try {
            callback();
        } catch (...) {
            ReportScriptError(nullptr);
        }
    }
}

void TellAllScripts(void (*call)(Script&, void*)) {
    std::vector<Node*> nodes;
    for (Node* root : {&Scenes::Root(), &Scenes::KeptRoot()})
        root->ForEach([&nodes](Node& node) { nodes.push_back(&node); });
    for (Node* node : nodes) {
        if (node->ActiveInHierarchy())
            node->TellScripts(call);
    }
}

}  // namespace

void Engine::Frame(float realSeconds, Canvas* canvas) {
    if (!focused) {
        if (canvas)
            Draw(*canvas);
        return;
    }
    ++Time::frames_;
    Time::unscaledDelta_ = std::min(realSeconds, kLongestFrame);
    Time::delta_ = Time::unscaledDelta_ * Time::scale_;
    Time::now_ += Time::delta_;

    RunPosted();
    Pointer::BeginFrame();
    ScriptCalls::StartThoseDue();
    RunDueSteps(Time::delta_);

    ScriptCalls::Frame();
    Animated::AnimateAll(Time::delta_);
    RoutineScheduler::ResumeInFrame();
    ScriptCalls::AfterFrame();

    // A window opened by this frame's tap fills in its labels before it is first seen.
    ScriptCalls::StartThoseDue();
    Scenes::FreeDestroyed();
    Drawing::Cull();
    if (canvas)
        Drawing::Draw(*canvas);
    Drawing::ReportVisibility();
    RoutineScheduler::ResumeAtEndOfFrame();

    // A new scene's steps begin in time with its frames, so that a seed plays the same whatever came before.
    const int visit = Scenes::Visit();
    Scenes::LoadRequested();
    if (Scenes::Visit() != visit)
        Time::unstepped_ = 0;
}

void Engine::RunDueSteps(float gameSeconds) {
    constexpr double kSlack = 1e-6;
    double& unstepped = Time::unstepped_;
    for (unstepped += gameSeconds; unstepped + kSlack >= Time::Step; unstepped -= Time::Step) {
        if (Time::scale_ > 0)
            Step();
    }
}

void Engine::Step() {
    const float frameDelta = std::exchange(Time::delta_, Time::Step);
    ScriptCalls::StartThoseDue();
    ScriptCalls::Step();
    ++Time::steps_;
    Physics::ReportContacts();
    RoutineScheduler::ResumeAfterStep();
    Scenes::FreeDestroyed();
    Time::delta_ = frameDelta;
}

void Engine::Draw(Canvas& canvas) {
    Drawing::Cull();
    Drawing::Draw(canvas);
}

void Engine::Post(std::function<void()> callback) {
    posted.push_back(std::move(callback));
}

bool Engine::Focused() {
    return focused;
}

void Engine::SetFocused(bool isFocused) {
    if (focused == isFocused)
        return;
    // A scene that has just been loaded must start before it is asked to save.
    ScriptCalls::StartThoseDue();
    focused = isFocused;
    if (!focused)
        Pointer::ReleaseAll();
    TellAllScripts([](Script& script, void*) { script.OnFocusChanged(focused); });
}

void Engine::Shutdown() {
    SetFocused(false);
    TellAllScripts([](Script& script, void*) { script.OnQuit(); });
    Scenes::UnloadAll();
    posted.clear();
    focused = true;
}

}  // namespace parapet
