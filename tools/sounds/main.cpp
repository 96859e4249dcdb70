// Synthesises every sound of the game into a folder. The build runs it: parapet_sounds OUTPUT_FOLDER

#include <filesystem>
#include <fstream>
#include <iostream>

#include "acoustics.hpp"
#include "recipes.hpp"
#include "wav_file.hpp"

namespace parapet::synth {
namespace {

// Clips made from one recipe and brought to one loudness, in decibels below full scale.
struct Family {
    // The views point at string literals, so a Family can be copied without copying text. Each
    // name is a path below the output folder without its extension, and a slash in it makes a
    // subfolder.
    std::vector<std::string_view> Names;
    std::function<Signal(Dice&)> Recipe;
    // The values are negative, and nearer to zero is louder: the explosions sit between -13 and
    // -10, the rain at -25.
    float Loudness;
};

Family Order(std::string_view name, std::string_view language, std::string_view words, int followers) {
    // The parameters are captured by copy because the recipe runs long after this call has
    // returned. The copied views still refer to the caller's text, which must therefore outlive
    // the Family, as a literal does.
    return {{name}, [=](Dice& dice) { return Shout(language, words, followers, dice); }, -18};
}

// The order of the entries has no effect on the sounds, since every clip starts its own Dice. A
// recipe may appear twice at different loudnesses, as ArtilleryBurst does.
std::vector<Family> Catalogue() {
    return {
        {{"RifleShoot0", "RifleShoot1", "RifleShoot2"}, RifleShot, -18},
        {{"OfficerShoot", "OfficerShoot1", "OfficerShoot2"}, PistolShot, -21},
        {{"Machinegun0", "Machinegun1"}, MachineGunShot, -20},
        {{"TankMachinegunShoot"}, TankMachineGunShot, -21},
        {{"TankRicochet", "TankRicochet1", "TankRicochet2", "TankRicochet3"}, Ricochet, -25},

        {{"GrenadeBang", "GrenadeBang1", "GrenadeBang2"}, GrenadeBurst, -12},
        {{"Mine0", "Mine1", "Mine2"}, MineBurst, -13},
        {{"TankBang"}, CannonShot, -12},
        {{"TankDestroyed0"}, TankBlownUp, -10},
        {{"Support/Mortar0", "Support/Mortar1", "Support/Mortar2", "Support/Mortar3"}, MortarBurst, -12},
        {{"Support/MortarHitTank0", "Support/MortarHitTank1"}, MortarOnArmour, -12},
        {{"Support/AntiTankBang0", "Support/AntiTankBang1"}, AntiTankBurst, -12},
        {{"Support/ArtilleryNoiseBang"}, ArtilleryBurst, -12},
        {{"Support/ArtilleryVeryNoiseBang"}, ArtilleryBurst, -10},

        {{"Support/FlyProjectileMortar0", "Support/FlyProjectileMortar1", "Support/FlyProjectileMortar2"},
         MortarWhistle,
         -24},
        {{"Support/FlyProjectileArtillery0", "Support/FlyProjectileArtillery1"}, ArtilleryHowl, -17},
        {{"Support/FlyProjectileAntiTank0", "Support/FlyProjectileAntiTank1"}, AntiTankScream, -19},

        {{"Footsteps/Footsteps0", "Footsteps/Footsteps1"}, Footsteps, -24},
        {{"TankTrucks1"}, TankTracks, -14},
        {{"Rain"}, Rain, -25},
        {{"DrawWarning"}, CountdownWarning, -19},

        {{"Die_bullet0", "Die_bullet1", "Die_bullet2", "Die_bullet3", "Die_bullet4", "Die_bullet5"},
         DeathCry,
         -23},
        {{"Voices/Cough0", "Voices/Cough1", "Voices/Cough2"}, Cough, -22},

        Order("Voices/Britian/Forward0", "en-gb", "Forward!", 1),
        Order("Voices/Britian/Forward1", "en-gb", "Over the top!", 1),
        Order("Voices/Britian/Forward2", "en-gb", "Charge!", 5),
        Order("Voices/Britian/LetsGo0", "en-gb", "Let's go, lads!", 1),
        Order("Voices/German/Attack", "de", "Angriff!", 4),
        Order("Voices/German/Attack0", "de", "Zum Angriff!", 1),
        Order("Voices/German/Move0", "de", "Vorwärts, marsch!", 1),
        Order("Voices/German/LestGo0", "de", "Los, los!", 2),
        Order("Voices/Russian/Primknut' shtyki", "ru", "Примкнуть штыки!", 1),
        // Spelt in phonemes, to draw the cheer out.
        Order("Voices/Russian/Ura0", "ru", "[[u::r'a:a:a:a:a:a:a:]]!", 6),
        Order("Voices/Russian/Vpered0", "ru", "Вперёд!", 2),
        Order("Voices/Russian/Vpered1", "ru", "Вперёд, братцы!", 1),
    };
}

void Write(const std::filesystem::path& file, const Signal& sound) {
    // An ofstream does not create missing folders, and names such as "Support/Mortar0" need one. A
    // folder that already exists is left as it is.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode stops a platform from rewriting sample bytes that happen to look like line ends.
    std::ofstream stream(file, std::ios::binary);
    // A failed opening makes the output fail too, so one check covers both. The flush brings a
    // full disk to light here, where it can still be reported, and not in the destructor.
    if (!(stream << EncodeWav(sound) << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void SynthesiseAll(const std::filesystem::path& folder) {
    for (const Family& family : Catalogue()) {
        for (const std::string_view name : family.Names) {
            // A fresh Dice for each clip means that adding or removing clips leaves the others
            // unchanged, while renaming one changes its sound.
            Dice dice(name);
            Write(folder / (std::string(name) + ".wav"), AtLoudness(family.Recipe(dice), family.Loudness));
        }
    }
}

}  // namespace
}  // namespace parapet::synth

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: parapet_sounds OUTPUT_FOLDER\n";
        // The exit code is 2 for wrong usage, 1 for a failed run and 0 when the end of main is
        // reached.
        return 2;
    }
    try {
        parapet::synth::SynthesiseAll(argv[1]);
    } catch (const std::exception& error) {
        // The first failure ends the whole run; clips written before it stay on disk.
        std::cerr << "parapet_sounds: " << error.what() << '\n';
        return 1;
    }
}
