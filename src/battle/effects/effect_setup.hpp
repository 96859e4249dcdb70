#pragma once

#include "battle/effects/blast_pools.hpp"
#include "battle/effects/effects_pool.hpp"
#include "engine/random.hpp"
#include "foundation/bus/messenger.hpp"

namespace parapet {

// The ends of a range from which an effect draws one of its values.
struct Between {
    float From = 0;
    float To = 0;

    float Draw() const { return Random::Range(From, To); }
};

// A point with each coordinate drawn between those of two others.
inline Vec2 DrawBetween(Vec2 from, Vec2 to) {
    return {Random::Range(from.x, to.x), Random::Range(from.y, to.y)};
}

// A whole number of degrees, from `bottom` up to but not including `top`.
inline float DrawDegrees(int bottom, int top) {
    return static_cast<float>(Random::Range(bottom, top));
}

inline float DrawSign() {
    return Random::Range(0, 2) == 0 ? -1.f : 1.f;
}

// The same place, so much nearer to the eye.
inline Vec3 InFrontOf(Vec3 place, float depth) {
    return {place.x, place.y, place.z - depth};
}

// The base of an effect that, once shown, waits to be sent its set-up under its object's id.
template <class Setup>
class EffectScript : public Script {
protected:
    void OnEnable() override { MessengerInt<Setup>::Listen(Self().ObjectId(), this, &EffectScript::Begin); }
    virtual void Begin(Setup setup) = 0;
};

template <class Setup>
void SetUpEffect(Node& effect, const Setup& setup) {
    MessengerInt<Setup>::Broadcast(effect.ObjectId(), setup);
}

// Takes an effect from its pool and sets it up.
template <class Setup>
Node& ShowEffect(int group, Vec3 position, float angle, const Setup& setup) {
    Node& effect = EffectsPoolScript::AddObjectToScene(group, position, angle);
    SetUpEffect(effect, setup);
    return effect;
}

// Hides its object, which returns a pooled one to its pool, a fixed time after it was shown.
class ShortLivedScript : public Script {
public:
    explicit ShortLivedScript(float lifetime) : lifetime_(lifetime) {}

private:
    void OnEnable() override { StartRoutine(HideLater()); }

    Routine HideLater() {
        co_await Seconds{lifetime_};
        Self().SetActive(false);
    }

    float lifetime_;
};

}  // namespace parapet
