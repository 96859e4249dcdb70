#pragma once

#include "engine/scripts/script.hpp"
#include "foundation/bus/messenger.hpp"

namespace parapet {

struct MovingInZAxisObjectsScript {
    // When a body thrown upward passes `endPosY`: on its way up for root 0, on its way down for root 1.
    // Infinite if it never does.
    static float CalculateFlyTimeOfObject(float velocityY, float gravity, float startPosY, float endPosY,
                                          int numberOfReturnValue);
};

// An assault's one grenade. It leaves him when thrown, bursts wherever it is when its fuse has burnt, and then
// returns to him hidden.
class GrenadeScript final : public Script {
public:
    // The aim, whether that is a man in a trench, and the damage.
    using ThrowMessage = MessengerInt<Vec3, bool, int>;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Throw(Vec3 enemyPos, bool isEnemyHuman, int damage);
    Vec3 Launch(Vec3& target);
    Routine Fly(Vec3 target, bool intoTrench, int damage);
    void Burst(bool intoTrench, int damage);

    float vxy_ = 10;  // The speed of a throw. Once raised for a far target it stays so.
    float dirMove_ = 1;
    Ref<Node> parentTR_;
};

// A grenade's burst, which hurts friend and foe for one physics step.
class GrenadeBangScript final : public Script {
public:
    static constexpr char kPath[] = "Prefabs/GamePrefabs/Effects/Grenade/GrenadeBang";

    // Whether the grenade was thrown into a trench, and the damage.
    using BurstMessage = MessengerInt<bool, int>;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override;
    void OnStep() override;

    void SetTarget(bool isEnemyHuman, int damage);
    Routine Hurt();

    int damage_ = 0;
    float time_ = 0;
};

}  // namespace parapet
