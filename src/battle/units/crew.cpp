/*
 * Builds the prefab paths of crews, books their losses and places a tank when its crew is enabled.
 * Only in an attrition battle does a crew listen for the victory point message, which its subclass
 * answers.
 */
#include "battle/units/crew.hpp"

#include <fmt/core.h>

#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "state/battle_data.hpp"

namespace parapet {

std::string CrewScript::PathFor(Country country, CrewKind kind) {
    return fmt::format("Prefabs/GamePrefabs/Crews/{0}/{0}{1}Crew", NameOf(country), NameOf(kind));
}

void CrewScript::OnCreate() {
    if (BattleData::BattleMode == BattleData::BattleModes::Atriction) {
        Messenger<>::AddListener(GameEvent::AtrictionMode::PLAYERS_CREW_GET_VICTORY_POINT, this,
                                 &CrewScript::ATRICTION_MODE_PlayersCrewGetVictoryPoint);
    }
}

void CrewScript::BookLoss() const {
    // The flag is set by whoever creates the crew, so it must be in place before the first loss is
    // booked.
    if (IsPurchasedInBattleCrew)
        BattleData::PurchasedCrewsData::PlusPurchasedLosses(MySide(), CrewType, 1);
    else
        BattleData::PlusCrewsLossesValue(MySide(), CrewType, 1);
}

// The tank starts far enough back for its nose to be out of sight.
void TankCrewScript::OnEnable() {
    Node& tank = Self().Child(0);
    const float setBack = Self().Name().find("RussianTankCrew") != std::string::npos ? 4.6f : 3.f;
    // A tank mirrored by a negative scale is set back to the right, any other to the left.
    tank.SetLocalPosition(Vec2{tank.LocalScale().x < 0 ? setBack : -setBack, tank.LocalPosition().y});
    tank.SetActive(true);
}

}  // namespace parapet
