/*
 * Keeps count of one crew's men and turns it into dealings with the trenches. Men come on one
 * after another and report each entry into a trench and each death here. Once every living man is
 * in, the crew asks the trench for a place, and a refusal sends all of them the order to leave.
 * The same comparison of the two counts decides what a death or the crew's own end means to the
 * trench, so it matters when either count changes.
 */
#include "battle/infantry/human_crew.hpp"

#include <algorithm>

#include "battle/field/all.hpp"
#include "battle/hooks.hpp"
#include "battle/sound/audio_controller.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/units/units_controller.hpp"
#include "battle/world.hpp"
#include "engine/random.hpp"
#include "state/attrition_records.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

constexpr float kTimeBetweenMen = 1;
constexpr float kBreakthroughRefund = 1.5f;

}  // namespace

void HumanCrewScript::OnEnable() {
    // Men who are still hidden count as alive, so a crew of four with two in the trench and two
    // yet to come is not all in and asks for nothing.
    iStartUnitsCount = AliveUnitsCount = Self().ChildCount();
    UnitsInTrenchCount = 0;
    LeaveTrenchOrder::Listen(Self().ObjectId(), this, &HumanCrewScript::CrewLeftTrench);
    StartRoutine(EnablingUnits(kTimeBetweenMen));
}

void HumanCrewScript::OnStart() {
    UnitsControllerScript::PlusNumberOfHumanCrewsInBattlefield(1);
}

Routine HumanCrewScript::EnablingUnits(float time) {
    // A copy, because a gassed man leaves the crew.
    const std::vector<Node*> men(Self().Children().begin(), Self().Children().end());
    for (std::size_t index = 0; index < men.size(); ++index) {
        for (float left = time; left >= Time::Step; left -= Time::Step)
            co_await NextStep{};
        // No man is active yet at this point, so the first cry sounds from the crew's own
        // position.
        if (index == 0)
            GenerateStartSound();

        const float y = Random::Range(ALL::HumanUnitsAvaliableAreaY[0], ALL::HumanUnitsAvaliableAreaY[1]);
        men[index]->SetPosition(Vec3{Self().Position().x, y, y - world::kManPivotHeight}).SetActive(true);
        co_await NextStep{};
    }
}

void HumanCrewScript::GenerateStartSound() {
    if (Random::Range(0, 101) == 0)
        return;
    // A dead man stays where he fell, so the cry comes from the first who is still on the field.
    const auto men = Self().Children();
    const auto standing = std::ranges::find_if(men, &Node::ActiveInHierarchy);
    const Node& crier = standing != men.end() ? **standing : Self();
    const auto& cries = UnitSounds::Voices::BattleCries[BattleData::CountryOn(MySide())];
    AudioControllerScript::AddNewAudioSourceToScene(crier.Position(), AnyClipOf(cries), SoundPriority::Optional,
                                                    1, 1, 25);
}

int HumanCrewScript::LastTrenchReached() const {
    return TrenchesControllerScript::IndexOnWayOf(MySide(), iPassedTrenchCount - 1);
}

void HumanCrewScript::HumanUnitEnterTrench() {
    ++UnitsInTrenchCount;
    CheckTrenchAvailability();
}

void HumanCrewScript::CheckTrenchAvailability() {
    if (!IsAllInTrench())
        return;
    // Counted before the trench is asked, because LastTrenchReached uses the count less one: the
    // first trench gives 1 - 1 = 0.
    ++iPassedTrenchCount;
    if (TrenchesControllerScript::TrenchWannaTake(MySide(), LastTrenchReached(), Self().ObjectId(), CrewType,
                                                  AliveUnitsCount, iStartUnitsCount))
        return;

    if (MySide() == BattleData::EnemySide() && AttritionHooks::IsAtrictionModeVsBot())
        AttritionHooks::SomeCrewLeftTrench(LastTrenchReached());
    LeaveTrenchOrder::Broadcast(Self().ObjectId());
    GenerateStartSound();
}

void HumanCrewScript::UnitKilled(Node& unit, HumanState unitState, KillType killType) {
    // He takes a while to die, and may outlast the crew.
    if (killType == KillType::Gas) {
        unit.SetParent(*ALL::TR);
        --iStartUnitsCount;
    }
    // The last man is not subtracted, because LeaveField still needs the counts: 1 alive and 1 in
    // the trench gives the place back, 1 and 0 does not, whereas 0 and 0 would pass for a crew in
    // a trench.
    if (AliveUnitsCount < 2) {
        KillCrew();
        return;
    }

    const bool heldPlace = IsAllInTrench();
    --AliveUnitsCount;
    if (!IsDownInTrench(unitState)) {
        // A death outside can complete the crew: with 3 alive and 2 in the trench, losing the
        // third makes it 2 and 2, and no later entry would ask for the place.
        CheckTrenchAvailability();
        return;
    }
    --UnitsInTrenchCount;
    if (heldPlace)
        TrenchesControllerScript::DecreaseCrewButtonUnitsCount(LastTrenchReached(), Self().ObjectId(),
                                                               iStartUnitsCount);
}

void HumanCrewScript::KillCrew() {
    // A crew already being destroyed must not be subtracted or booked as lost a second time.
    if (Self().Doomed())
        return;
    UnitsControllerScript::PlusNumberOfHumanCrewsInBattlefield(-1);
    BookLoss();
    LeaveField();
}

void HumanCrewScript::ATRICTION_MODE_PlayersCrewGetVictoryPoint() {
    if (Self().Doomed())
        return;
    if (const Side side = MySide(); side == BattleData::PlayerSide()) {
        const float cost = static_cast<float>(AtrictionModeData::GetCostByIndex(side, CrewType));
        AtrictionModeData::_DataForSave[side].PlusMoney(RoundToInt(cost * kBreakthroughRefund), true);
    }
    LeaveField();
}

// Hidden at once, so that no man of a crew that is gone asks a trench for a place later in the same step.
void HumanCrewScript::LeaveField() {
    if (IsAllInTrench())
        TrenchesControllerScript::CrewLeftTrench(LastTrenchReached(), Self().ObjectId());
    Self().SetActive(false).Destroy();
}

}  // namespace parapet
