#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// Dresses the field once the trenches stand: old craters all over it, and wire on burnt ground at either goal.
class BattlefieldControllerScript : public Script {
private:
    void OnStart() override;

    void ScatterCraters();
    void MarkGoals();
};

// Marks the wire, which is only for the eye.
class BarbWireScript : public Script {};

}  // namespace parapet
