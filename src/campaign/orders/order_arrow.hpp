#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// The arrow of an order: it grows from the sending region towards its target, and goes when the round ends.
class ArrowScript final : public Script {
public:
    static constexpr float kFullWidth = 2;

    void PointAt(Vec2 target);

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine ChangeScale();
    void EndRound();

    Vec2 finalScale_;
};

}  // namespace parapet
