/*
 * Fills the shared clip lists of UnitSounds by joining a folder, a stem and a list of endings into
 * paths.
 */
#include "battle/units/unit_sounds.hpp"

namespace parapet {
namespace {

// The clips whose paths are "Sounds/", the stem and each of the endings.
UnitSounds::Clips Load(const std::string& stem, std::initializer_list<const char*> endings) {
    // The clips keep the order of the endings: "RifleShoot" with "0" and "1" gives
    // "Sounds/RifleShoot0", then "Sounds/RifleShoot1".
    UnitSounds::Clips clips;
    for (const char* ending : endings)
        clips.push_back(AudioClip::Load("Sounds/" + stem + ending));
    return clips;
}

}  // namespace

// Each list is replaced as a whole, so loading again for another battle does not make it grow.
void UnitSounds::LoadAudios() {
    RiflemanShoots = Load("RifleShoot", {"0", "1", "2"});
    MachinegunShoots = Load("Machinegun", {"0", "1"});
    OfficerShoots = Load("OfficerShoot", {"", "1", "2"});
    GrenadeBangAudioClip = Load("GrenadeBang", {"", "1", "2"});
    DieBullet = Load("Die_bullet", {"0", "1", "2", "3", "4", "5"});
    FootstepAudioClips = Load("Footsteps/Footsteps", {"0", "1"});
    TankRicochets = Load("TankRicochet", {"", "1", "2", "3"});
    TankTrucks = Load("TankTrucks", {"1"});
    TankBang = Load("TankBang", {""});
    TankMachinegunShootAudioClip = AudioClip::Load("Sounds/TankMachinegunShoot");
    TankDestroyed = AudioClip::Load("Sounds/TankDestroyed0");

    Voices::Coughs = Load("Voices/Cough", {"0", "1", "2"});
    // These lists are matched to countries by position alone, so their order must not change. The
    // spelling of a path has to match the file on disk.
    Voices::BattleCries = {Load("Voices/Britian/", {"Forward0", "Forward1", "Forward2", "LetsGo0"}),
                           Load("Voices/German/", {"Attack", "Move0", "LestGo0", "Attack0"}),
                           Load("Voices/Russian/", {"Primknut' shtyki", "Vpered0", "Vpered1", "Ura0"})};
}

}  // namespace parapet
