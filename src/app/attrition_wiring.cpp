/*
 * Fills the hooks through which the battle calls the endless mode. WireAttrition registers the
 * mode's prefabs, then points each hook at a function of the controller, the opponent or the HUD,
 * or at a lambda that reads a static value.
 */
#include "app/attrition_wiring.hpp"

#include "attrition/attrition_controller.hpp"
#include "attrition/attrition_hud.hpp"
#include "attrition/attrition_opponent.hpp"
#include "attrition/attrition_prefabs.hpp"
#include "battle/hooks.hpp"

namespace parapet {

void WireAttrition() {
    using Controller = AtrictionModeControllerScript;
    AttritionPrefabs::Register();
    AttritionHooks::InstantiateMe = Controller::InstantiateMe;
    AttritionHooks::GameEnded = Controller::GameEnded;
    AttritionHooks::IsAtrictionModeVsBot = Controller::IsAtrictionModeVsBot;
    AttritionHooks::DestroyAllCrews_RewardPlayer = Controller::DestroyAllCrews_RewardPlayer;
    AttritionHooks::SomeCrewLeftTrench = AtrictionModeBotScript::SomeCrewLeftTrench;
    AttritionHooks::AddCrewButton = AddAttritionCrewButton;
    AttritionHooks::AddSupportCostLabel = AddSupportCostLabel;
    AttritionHooks::PlusProducedMinesCount = Controller::MinesData::PlusProducedMinesCount;
    // A lambda because the count is a variable, not a function: each call reads it as it is then.
    AttritionHooks::ProducedMinesBySide = [](Side side) {
        return Controller::MinesData::ProducedMinesBySide[side];
    };
    AttritionHooks::CurrentBotLevel = [] { return AtrictionModeBotScript::CurrentBotLevel; };
}

}  // namespace parapet
