#pragma once

#include "engine/physics/collider.hpp"
#include "engine/scene/node.hpp"
#include "foundation/bus/messenger.hpp"

namespace parapet {

enum class KillType {
    Bullet,
    Blast,  // A support shell's blast, or a direct hit on a tank by a shell or a cannon.
    Mine,
    Grenade,
    Gas,
    TankMachinegun,
    TankShellBurst,
};

// The kill type and the amount, addressed to the object id of a unit or of its damage collider.
using DamageMessage = MessengerInt<KillType, int>;

// Whether a man is now inside a gas cloud, addressed to the node id of his damage collider.
using InGasMessage = MessengerInt<bool>;

// Hurts whatever a blast has touched, if that is still on the field and can be hurt.
inline void SendDamage(const Collider& touched, KillType killType, int damage) {
    if (touched.Self().ActiveInHierarchy())
        DamageMessage::Broadcast(touched.Self().ObjectId(), killType, damage,
                                 MessengerModeInt::DONT_REQUIRE_LISTENER);
}

}  // namespace parapet
