#pragma once

#include "battle/infantry/human_unit.hpp"

namespace parapet {

// Opens a fight with a grenade: his first, and any that begins exactly four shots after his last grenade.
class AssaultScript final : public HumanUnitScript {
public:
    AssaultScript() : HumanUnitScript(CrewKind::Assault) {}

private:
    void OnCreate() override;
    void SetUnitShootingState() override;

    Routine ThrowGrenade(float time);
    void Release();

    Ref<Node> grenadeTR_;
};

}  // namespace parapet
