#pragma once

#include "campaign/map/region_data.hpp"

namespace parapet {

// These work on the records of `CampainDataScript` and `BattleData` and need no scene.

// Derives both countries from the campaign's tags, and makes the moving side the attackers.
void RestateTurn();

// Hands the move to the other side: allowances are renewed, purchases delivered, reconnaissance ages by a day,
// and the side whose turn has ended is paid for every region that it holds.
void ChangeTurnWithoutBattle(RegionMap& regions);

// The same, after the supports that the battle has left have gone back into stock. Clears the battle.
void ChangeTurnSideAfterBattle(RegionMap& regions);

bool IsPlayersTurn();

}  // namespace parapet
