/*
 * Finds the state of an upgrade hexagon by its saved name. The names and the states are parallel
 * arrays, so the position of a name is the index of its state, and moving or inserting a name
 * shifts the states of those after it. The list holds 10 unlock hexagons, 10 flowers of 6
 * neighbours, 3 tank groups of 7 and a region group of 7, which makes the 98 of kCount. The lookup
 * returns a reference, through which callers both read and change a state.
 */
#include "state/hexagon_states.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace parapet {

// In the order of the saved record, one flower to a paragraph.
// clang-format off
const std::array<std::string_view, UpgradeMenuButtonsStates::kCount> UpgradeMenuButtonsStates::kNames{
    "UMH_UnlockIntellegenceState", "UMH_UnlockMortarState", "UMH_UnlockArtilleryState",
    "UMH_UnlockAntitankState", "UMH_UnlockAssaultState", "UMH_UnlockMachinegunState",
    "UMH_UnlockSniperState", "UMH_UnlockTankState", "UMH_UnlockMinesState",
    "UMH_UnlockGasState",

    "UMH_IntellegenceRTState", "UMH_IntellegenceRState", "UMH_IntellegenceRBState",
    "UMH_IntellegenceLBState", "UMH_IntellegenceLState", "UMH_IntellegenceLTState",

    "UMH_MortarRTState", "UMH_MortarRState", "UMH_MortarRBState",
    "UMH_MortarLBState", "UMH_MortarLState", "UMH_MortarLTState",

    "UMH_ArtilleryRTState", "UMH_ArtilleryRState", "UMH_ArtilleryRBState",
    "UMH_ArtilleryLBState", "UMH_ArtilleryLState", "UMH_ArtilleryLTState",

    "UMH_AntitankRTState", "UMH_AntitankRState", "UMH_AntitankRBState",
    "UMH_AntitankLBState", "UMH_AntitankLState", "UMH_AntitankLTState",

    "UMH_AssaultRTState", "UMH_AssaultRState", "UMH_AssaultRBState",
    "UMH_AssaultLBState", "UMH_AssaultLState", "UMH_AssaultLTState",

    "UMH_MachinegunRTState", "UMH_MachinegunRState", "UMH_MachinegunRBState",
    "UMH_MachinegunLBState", "UMH_MachinegunLState", "UMH_MachinegunLTState",

    "UMH_SniperRTState", "UMH_SniperRState", "UMH_SniperRBState",
    "UMH_SniperLBState", "UMH_SniperLState", "UMH_SniperLTState",

    "UMH_TankRTState", "UMH_TankRState", "UMH_TankRBState",
    "UMH_TankLBState", "UMH_TankLState", "UMH_TankLTState",

    "UMH_MinesRTState", "UMH_MinesRState", "UMH_MinesRBState",
    "UMH_MinesLBState", "UMH_MinesLState", "UMH_MinesLTState",

    "UMH_GasRTState", "UMH_GasRState", "UMH_GasRBState",
    "UMH_GasLBState", "UMH_GasLState", "UMH_GasLTState",

    "UMH_TankFinalSpeedState", "UMH_TankSpeed0State", "UMH_TankSpeed1State",
    "UMH_TankSpeed2State", "UMH_TankSpeed3State", "UMH_TankSpeed4State",
    "UMH_TankSpeed5State",

    "UMH_TankFinalCannonState", "UMH_TankCannon0State", "UMH_TankCannon1State",
    "UMH_TankCannon2State", "UMH_TankCannon3State", "UMH_TankCannon4State",
    "UMH_TankCannon5State",

    "UMH_TankFinalArmorState", "UMH_TankArmor0State", "UMH_TankArmor1State",
    "UMH_TankArmor2State", "UMH_TankRoofArmor0State", "UMH_TankRoofArmor1State",
    "UMH_TankRoofArmor2State",

    "UMH_RegionFinalState", "UMH_RegionRTState", "UMH_RegionRState",
    "UMH_RegionRBState", "UMH_RegionLBState", "UMH_RegionLState",
    "UMH_RegionLTState",
};
// clang-format on

short& UpgradeMenuButtonsStates::operator[](std::string_view name) {
    // A linear search for the exact name, with upper and lower case distinguished.
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    // Without this check an unknown name would give index 98, one past the last state.
    if (found == kNames.end())
        throw std::out_of_range("No upgrade hexagon is saved as " + std::string(name));
    // "UMH_MortarLState" follows 10 unlock hexagons, 6 of intelligence and 4 of the mortar, so it
    // is States[20].
    return States[static_cast<std::size_t>(found - kNames.begin())];
}

}  // namespace parapet
