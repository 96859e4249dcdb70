/*
 * Holds the clips that units share, as static lists of alternatives for one event and single
 * pointers where there is just one. They stay empty or null until LoadAudios has run, so it must
 * come before the first sound.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The sounds of men and tanks, loaded when a battle begins.
struct UnitSounds {
    using Clips = std::vector<const AudioClip*>;

    static inline Clips RiflemanShoots;
    static inline Clips MachinegunShoots;
    static inline Clips OfficerShoots;
    static inline Clips GrenadeBangAudioClip;
    static inline Clips DieBullet;
    static inline Clips FootstepAudioClips;
    static inline Clips TankRicochets;
    static inline Clips TankTrucks;
    static inline Clips TankBang;
    static inline const AudioClip* TankMachinegunShootAudioClip = nullptr;
    static inline const AudioClip* TankDestroyed = nullptr;

    struct Voices {
        static inline Clips Coughs;
        // One list for each country, since the cries are in its soldiers' language.
        static inline ByCountry<Clips> BattleCries;
    };

    static void LoadAudios();
};

}  // namespace parapet
