/*
 * Lays the trenches out across the field and keeps the register of who holds them. The vectors are
 * parallel: one trench number indexes them all, as well as the child nodes under TR through which
 * a trench's controls are reached. A crew enters through TrenchWannaTake, which first captures the
 * trench if the other side or nobody holds it. It is sent on through SendCrew, which broadcasts
 * the order and then frees the slot through CrewLeftTrench. The register is static, so OnCreate
 * has to fill it afresh.
 */
#include "battle/trenches/trenches.hpp"

#include <algorithm>
#include <optional>

#include "battle/field/all.hpp"
#include "battle/infantry/human_crew.hpp"
#include "battle/trenches/trench_buttons.hpp"
#include "engine/scene/prefabs.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

using Trenches = TrenchesControllerScript;

// The tutorial has two trenches, at a fifth and four fifths of the way: edges at -10 and 10 give
// -6 and 6. Otherwise each centre is kept at least TrenchWidth away from both edges.
std::vector<float> PlanTrenches(float left, float right) {
    if (BattleData::IsTutorial())
        return {Lerp(left, right, 0.2f), Lerp(left, right, 0.8f)};
    std::vector<float> positions;
    positions.reserve(BattleData::TrenchesCoordinatesProportionalFrom0To1.size());
    for (const float fraction : BattleData::TrenchesCoordinatesProportionalFrom0To1)
        positions.push_back(Clamp(Lerp(left, right, fraction), left + BattleData::TrenchWidth,
                                  right - BattleData::TrenchWidth));
    // Trench numbers must run from left to right, since IndexOnWayOf counts along them.
    std::ranges::sort(positions);
    return positions;
}

// The first slot with the crew in it, or for an id of 0 the first free one.
std::optional<int> SlotOf(int trenchNumber, int crewID) {
    const auto& slots = Trenches::CrewsIDs.at(trenchNumber);
    const auto* found = std::ranges::find(slots, crewID);
    return found == slots.end() ? std::nullopt : std::optional{static_cast<int>(found - slots.begin())};
}

Node& ControlsOf(int trenchNumber) {
    return Trenches::TR->Child(trenchNumber).Find("Controls");
}

SendCrewTrenchButtonScript& ButtonOf(int trenchNumber, int slot) {
    return ControlsOf(trenchNumber).Find("Panel/Slots").Child(slot).Get<SendCrewTrenchButtonScript>();
}

}  // namespace

void TrenchesControllerScript::OnCreate() {
    TR = Self();
    TrenchesGenerationPosZ = ALL::GameplayArea[1].y + 0.00002f;
    CurrentNumberOfAllCrewsInTrenches = 0;
    // The positions come first, because Count() is their number and sizes the vectors below.
    TrenchesPositionsX = PlanTrenches(ALL::EdgeOf(Side::Left), ALL::EdgeOf(Side::Right));
    TrenchesLayer.assign(Count(), 0);
    CrewsCount.assign(Count(), 0);
    // A trench stays locked until a side first takes it, when Capture unlocks it.
    isLocked.assign(Count(), true);
    CrewsIDs.assign(Count(), {});

    const float middle = (ALL::GameplayArea[0].y + ALL::GameplayArea[1].y) / 2;
    // Made in the order of the positions, so that a child's index is its trench number.
    for (const float x : TrenchesPositionsX)
        Prefabs::Make(kPrefab, &Self(), Vec3{x, middle, TrenchesGenerationPosZ});
}

bool TrenchesControllerScript::TrenchWannaTake(Side side, int trenchNumber, int crewInstanceID,
                                               CrewKind crewType, int unitsCount, int startUnitsCount) {
    if (TrenchesLayer.at(trenchNumber) != LayerOf(side))
        Capture(side, trenchNumber);
    // Looked up only after a capture, which has emptied the slots and lifted the lock. A crew that
    // captures a trench therefore finds room in it.
    const std::optional<int> slot = SlotOf(trenchNumber, 0);
    if (isLocked[trenchNumber] || !slot)
        return false;

    CrewsIDs[trenchNumber][*slot] = crewInstanceID;
    ++CrewsCount[trenchNumber];
    ++CurrentNumberOfAllCrewsInTrenches;
    if (side == BattleData::PlayerSide())
        ButtonOf(trenchNumber, *slot).Show(crewType, unitsCount, startUnitsCount);
    return true;
}

void TrenchesControllerScript::Capture(Side side, int trenchNumber) {
    // Two sides can reach a trench together. Those who were first are driven out, or they could never leave.
    for (int slot = 0; slot < TrenchCapacity; ++slot) {
        if (CrewsIDs[trenchNumber][slot] != 0)
            SendCrew(trenchNumber, slot);
    }
    TrenchesLayer[trenchNumber] = LayerOf(side);
    isLocked[trenchNumber] = false;
    ControlsOf(trenchNumber).SetActive(side == BattleData::PlayerSide());
}

void TrenchesControllerScript::CrewLeftTrench(int trenchNumber, int crewID) {
    --CurrentNumberOfAllCrewsInTrenches;
    if (const std::optional<int> slot = SlotOf(trenchNumber, crewID)) {
        ButtonOf(trenchNumber, *slot).Self().SetActive(false);
        CrewsIDs[trenchNumber][*slot] = 0;
        --CrewsCount[trenchNumber];
    }
}

void TrenchesControllerScript::SendCrew(int trenchNumber, int crewIndex) {
    const int crewID = CrewsIDs.at(trenchNumber).at(crewIndex);
    LeaveTrenchOrder::Broadcast(crewID);
    CrewLeftTrench(trenchNumber, crewID);
}

void TrenchesControllerScript::DecreaseCrewButtonUnitsCount(int trenchNumber, int crewInstanceID,
                                                            int startUnitsCount) {
    const std::optional<int> slot = SlotOf(trenchNumber, crewInstanceID);
    if (slot && TrenchesLayer[trenchNumber] == BattleData::PlayerLayer)
        ButtonOf(trenchNumber, *slot).LoseMan(startUnitsCount);
}

// The pit reaches further to the right: around a centre of 2 it runs from 1.5 to 2.75, both ends
// included.
bool TrenchesControllerScript::IsInPit(float x) {
    return std::ranges::any_of(TrenchesPositionsX, [x](float centre) {
        return x >= centre + TrenchSizeFromCenter[0] && x <= centre + TrenchSizeFromCenter[1];
    });
}

std::pair<float, float> TrenchesControllerScript::GetNewPosX(float posX, float offset) {
    // From the right, which wins a tie.
    const auto distance = [posX](float centre) { return std::abs(posX - centre); };
    const auto nearest =
        std::ranges::min_element(TrenchesPositionsX.rbegin(), TrenchesPositionsX.rend(), {}, distance);
    // Without trenches there is no element to read, and the offset of 0 tells the caller that none
    // is near.
    if (nearest == TrenchesPositionsX.rend())
        return {posX, 0};
    // At exactly `offset` away a lone trench still counts as near, but one of several does not.
    // With a centre of 3 and an offset of 1.1, a `posX` of 4 gives 3 and 1.1, while 5 gives 5 and
    // 0.
    const bool isNear = Count() == 1 ? distance(*nearest) <= offset : distance(*nearest) < offset;
    return isNear ? std::pair{*nearest, offset} : std::pair{posX, 0.f};
}

}  // namespace parapet
