#pragma once

#include "battle/hud/control_button.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// Sends in the player's crews of one kind. After any crew has been sent, every such button reloads.
class CrewButtonScript : public ControlButtonScript {
public:
    const CrewKind CrewIndex;

    void StartReloading();

protected:
    explicit CrewButtonScript(CrewKind kind) : CrewIndex(kind) {}

    void OnEnable() override;

    float ReloadTime() const;
    // The clock always runs for the kind's full time, however long the button sleeps.
    Routine Reloading(float reloadTime);

    virtual void StartReloadActions() = 0;
    virtual void AfterReloadActions() = 0;
};

// The crew button of custom and campaign battles. It sends crews bought during the battle before the reserve.
// One class serves every kind, in kind order RiflemanCrewButtonScript, AssaultCrewButtonScript,
// MachinegunCrewButtonScript, SniperCrewButtonScript, OfficerCrewButtonScript and TankButtonScript.
class ClassicBehaviourCrewButtonScript final : public CrewButtonScript {
public:
    // Empty for a kind whose button has never been shown.
    static inline ByCrew<Ref<ClassicBehaviourCrewButtonScript>> This;

    explicit ClassicBehaviourCrewButtonScript(CrewKind kind) : CrewButtonScript(kind) {}

    // Crews of the kind have arrived: its button, if it has one, shows them and is ready at once.
    static void Refresh(CrewKind kind);

private:
    void OnCreate() override;
    void OnStart() override;
    void Clicked() override;
    void StartReloadActions() override;
    void AfterReloadActions() override { SetReady(CrewsLeft() > 0); }

    int CrewsLeft() const;
    void UpdateText();
};

// Fills the left end of the control bar: a button for each kind that is unlocked, and a lock for each other.
class CrewsButtonsController final : public Script {
public:
    static void Build(Node& hud) { hud.Add("CrewsButtons").Attach<CrewsButtonsController>(); }

private:
    void OnCreate() override;
};

}  // namespace parapet
