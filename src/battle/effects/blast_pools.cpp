/*
 * Stocks the pool with the effects that several weapons share, and keeps the index of each group
 * for borrowing from it later. The pool must have been built and the templates registered before.
 */
#include "battle/effects/blast_pools.hpp"

#include "battle/effects/effects_pool.hpp"

namespace parapet {
namespace {

int Load(const std::string& way, const std::string& type, int number) {
    return EffectsPoolScript::AddObjectToPool("Prefabs/GamePrefabs/" + way, type, number);
}

}  // namespace

// The numbers are copies to add, so a second call would enlarge the groups. As the pool never
// lends a group's first copy, 3 copies serve two effects at once.
void BlastPools::LoadBlastPools() {
    SparkIndex = Load("Effects/TankEffects/SparkBang", "SparkBang", 50);
    ParticleSmokeIndex = Load("Effects/SmokeParticle", "SmokeParticle", 3);
    TankProjectileIndex = Load("Effects/TankEffects/TankProjectile", "TankProjectile", 3);
    TankExhaustIndex = Load("Effects/TankEffects/TankExhaust", "TankExhaust", 50);
    BulletSparkBigIndex = Load("Effects/TankEffects/BulletSparkBig", "BulletSparkBig", 10);
    DustLinesIndex = Load("Support/Dustline", "DustLine", 6);
    DirtIndex = Load("Effects/Dirt", "Dirts", 6);
    FunnelsIndex = Load("Support/Funnel0", "Funnels0", 3);
    SmokeIndex = Load("Effects/SmokeEffect", "Smokes", 5);
    TankTrailIndex = Load("Effects/TankTrucksTrail", "TankTrail", 200);
}

}  // namespace parapet
