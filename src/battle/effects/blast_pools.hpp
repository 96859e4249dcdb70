#pragma once

namespace parapet {

// The groups of the effects pool that tanks, grenades and supports have in common.
struct BlastPools {
    static inline int SparkIndex = 0;
    static inline int BulletSparkBigIndex = 0;
    static inline int TankProjectileIndex = 0;
    static inline int TankTrailIndex = 0;
    static inline int TankExhaustIndex = 0;
    static inline int SmokeIndex = 0;
    static inline int ParticleSmokeIndex = 0;
    static inline int DustLinesIndex = 0;
    static inline int DirtIndex = 0;
    static inline int FunnelsIndex = 0;

    // Fills them with what tanks and grenades need. Supports add more of their own.
    static void LoadBlastPools();
};

}  // namespace parapet
