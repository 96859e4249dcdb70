#pragma once

#include <array>
#include <functional>

#include "engine/scene/call_list.hpp"
#include "engine/scene/node.hpp"
#include "engine/scripts/routine.hpp"
#include "engine/scripts/time.hpp"

namespace parapet {

class Collider;

// The base of all behaviour. A constructor only stores its arguments; the work begins in OnCreate.
class Script : public Component {
public:
    // Runs the routine's first step at once. It dies when the node is hidden or destroyed, but not when only
    // this script is disabled, and it is not started on a hidden node.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRunning(RoutineId id) const;

    bool Created() const { return created_; }

    // Runs `action` once, right after the next OnDisable.
    void WhenDisabled(std::function<void()> action);

    // Another collider has come into, or gone out of, a trigger on this node.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerLeave(Collider& /*other*/) {}

    // A picture on this node has come into, or gone out of, the camera's view.
    virtual void OnVisibilityChanged(bool /*visible*/) {}

    // Closing the program brings a loss of focus, then OnQuit, then the disabling and destruction steps.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}

protected:
    // Once, when the node is first shown; then OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    // Once, after every object that was made with it has been created, and before its first step or frame.
    virtual void OnStart() {}

    virtual void OnDisable() {}

    // Only for a script that was created.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend struct RoutineScheduler;
    friend struct ScriptCalls;

    enum Tick { EachStep, EachFrame, AfterFrame, kTickCount };

    // Override these as needed. One that is not overridden takes the script off its list, so idle scripts are
    // free.
    virtual void OnStep() { Ignore(EachStep); }
    virtual void OnFrame() { Ignore(EachFrame); }
    virtual void OnAfterFrame() { Ignore(AfterFrame); }

    Script* AsScript() final { return this; }

    // Runs whichever of the creation, enabling and disabling steps the node's state now calls for.
    void CatchUp();
    void QueueStart();
    void Enable();
    void Disable();
    void Finish();
    void JoinTicks();
    void Ignore(Tick tick);

    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    std::array<bool, kTickCount> ignores_{};
    std::array<int, kTickCount> places_{kNotListed, kNotListed, kNotListed};
    int startPlace_ = kNotListed;
    std::vector<Routine::Thread*> routines_;
    std::vector<std::function<void()>> whenDisabled_;
};

// The frame loop's calls to all running scripts.
struct ScriptCalls {
    static void StartThoseDue();
    static void Step();
    static void Frame();
    static void AfterFrame();
};

}  // namespace parapet
