#pragma once

#include "engine/scripts/script.hpp"
#include "foundation/bus/messenger.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The dust that a stray bullet kicks up.
class BulletSplashScript final : public Script {
public:
    static constexpr char kPath[] = "Prefabs/GamePrefabs/Effects/BulletSplash/BulletSplash";

private:
    void OnEnable() override;
    void OnFrame() override;

    float scaleMod_ = 1;
    float currentLifeTime_ = 0;
};

// A burst of blood, which grows faster and faster while it fades.
class BangBloodScript final : public Script {
public:
    static constexpr char kLargePath[] = "Prefabs/GamePrefabs/Effects/Bloods/BangBlood";
    static constexpr char kSmallPath[] = "Prefabs/GamePrefabs/Effects/Bloods/SmallBangBlood";

private:
    void OnEnable() override;
    void OnFrame() override;

    float lifetime_ = 0;
};

// The weapon that drops from a dying man's hands, lies a while and fades.
class FallingRifleScript final : public Script {
public:
    // The ground's height, the forward speed, the way that it points and the angle at which it comes to rest.
    using FallMessage = MessengerInt<float, float, float, float>;

    // The name of the template for a kind's weapon, and its path.
    static std::string NameFor(Country country, CrewKind kind);
    static std::string PathFor(Country country, CrewKind kind);

private:
    void OnEnable() override;
    void OnFrame() override;

    void SetPosition_EulerRotation_LocalScaleX_StartFall(float surface, float velocityX, float localScaleSign,
                                                         float targetEulerAngleZ);
    Routine Fall(float surface, float velocityX, float turnPerStep);

    float lifetime_ = 0;
};

void RegisterHitEffectPrefabs();

}  // namespace parapet
