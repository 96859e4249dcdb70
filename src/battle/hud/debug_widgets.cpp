/*
 * Lets a press decide the battle for a fixed side, and writes the frame rate every frame.
 */
#include "battle/hud/debug_widgets.hpp"

#include "battle/field/all.hpp"
#include "state/battle_data.hpp"

namespace parapet {

void SideWinButton::Clicked() {
    ALL::BattleEnded(BattleData::CountryOn(side_), kVictorySlowDown);
}

void FPSSHOWScript::OnFrame() {
    // Unscaled, so that the game speed does not distort the rate.
    Self().Get<Label>().SetText(ToText(1 / Time::UnscaledDelta()));
}

}  // namespace parapet
