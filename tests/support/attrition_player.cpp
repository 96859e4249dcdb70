/*
 * Plays the endless battle's menus through taps by name, and sets the player's money directly in
 * the record.
 */
#include "support/attrition_player.hpp"

#include "attrition/attrition_controller.hpp"

namespace parapet {

void StartAttrition(Driver& game, Side player) {
    game.Start();
    game.Tap("BattleOfAttrictionButton");
    game.Tap("West");
    if (player == Side::Right)
        game.Tap("Arrow");
    game.Tap("StartButton");
}

void OpenBattleUpgrades(Driver& game) {
    game.Tap("PauseButton");
    game.Tap("OpenUpgradeMenuButton");
}

void CloseBattleUpgrades(Driver& game) {
    game.Tap("UpgradeMenuCloseButton");
    game.Tap("PauseMenu/Continue");
}

void SetPlayersMoney(int money) {
    AtrictionDataForSave& record = AtrictionModeControllerScript::PlayerRecord();
    // PlusMoney takes a change, not a total: to go from 800 to 500 it is given -300.
    record.PlusMoney(money - record.Money, true);
}

}  // namespace parapet
