#pragma once

#include "state/vocabulary.hpp"
#include "support/driver.hpp"

namespace parapet {

// Goes from the main menu to the intro window of an endless battle in the West, on Easy.
void StartAttrition(Driver& game, Side player = Side::Left);

void OpenBattleUpgrades(Driver& game);
void CloseBattleUpgrades(Driver& game);

void SetPlayersMoney(int money);

}  // namespace parapet
