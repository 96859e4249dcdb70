#pragma once

#include <cstdint>

namespace parapet {

// The game's clock. Game time runs at the time scale; unscaled time is the real one.
class Time {
public:
    // The length of a physics step, in game time.
    static constexpr float Step = 0.02f;

    // The game time that this frame covers; inside a physics step, the step's.
    static float Delta() { return delta_; }
    static float UnscaledDelta() { return unscaledDelta_; }

    // Game seconds since the program began.
    static double Now() { return now_; }
    static std::int64_t FrameCount() { return frames_; }

    // How many physics steps have reached their contact pass.
    static std::int64_t StepCount() { return steps_; }

    // The game time that no physics step has covered yet.
    static float SinceStep() { return static_cast<float>(unstepped_); }

    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

private:
    friend struct Engine;

    static inline float scale_ = 1;
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double now_ = 0;
    static inline double unstepped_ = 0;
    static inline std::int64_t frames_ = 0;
    static inline std::int64_t steps_ = 0;
};

}  // namespace parapet
