#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/numbers.hpp"

namespace parapet {

// How a clip comes from one key to the next.
enum class Ease {
    Smooth,  // Starts and ends at rest.
    Linear,
    In,   // Gathers speed, like a fall.
    Out,  // Loses speed, like a kick.
};

constexpr float Eased(Ease ease, float fraction) {
    switch (ease) {
    case Ease::Smooth:
        return fraction * fraction * (3 - 2 * fraction);
    case Ease::In:
        return fraction * fraction;
    case Ease::Out:
        return fraction * (2 - fraction);
    case Ease::Linear:
        break;
    }
    return fraction;
}

template <class Pose>
struct Key {
    float Time = 0;
    Pose Value{};
    Ease Arrival = Ease::Smooth;
};

// A movement through poses. A pose is anything with a `Lerp`: a number, a point or a whole figure.
template <class Pose>
struct Clip {
    std::string Name;
    std::vector<Key<Pose>> Keys;  // At least one, in order of time. The last one's time is the clip's length.
    bool Loops = false;
    std::vector<float> Marks{};  // The moments at which something happens, in order of time.

    float Length() const { return Keys.back().Time; }

    // Outside its length a clip goes round if it loops, and otherwise holds its first or last pose.
    Pose Sample(float time) const {
        if (Loops && time > Length())
            time = std::fmod(time, Length());
        if (time <= Keys.front().Time)
            return Keys.front().Value;

        for (std::size_t next = 1; next < Keys.size(); ++next) {
            const Key<Pose>& from = Keys[next - 1];
            const Key<Pose>& to = Keys[next];
            if (time < to.Time)
                return Lerp(from.Value, to.Value,
                            Eased(to.Arrival, (time - from.Time) / (to.Time - from.Time)));
        }
        return Keys.back().Value;
    }

    // How long before `time` the latest mark was; infinite before the first.
    float SinceMark(float time) const {
        float since = INFINITY;
        for (float mark : Marks) {
            if (mark <= time)
                since = time - mark;
        }
        return since;
    }
};

}  // namespace parapet
