/*
 * Holds the table of upgrade lines and answers where a hexagon lies, which saved states belong to
 * a line and which price record belongs to a subject. The table is constant; the state lives in
 * the record that callers pass in, and they get references or spans into it.
 */
#include "attrition/upgrades/upgrade_lines.hpp"

#include <algorithm>

#include "campaign/upgrades/menu_board.hpp"

namespace parapet {
namespace {

using Saved = AtrictionDataForSave::UpgradesData::UpgradeMenuButtonsStates;

// Turns a saved field into a plain function that the table can hold. The span looks into the
// record itself, so writes reach it, and it must not outlive the record.
template <auto Line>
std::span<short> StatesOf(AtrictionDataForSave& record) {
    return record.Upgrades._UpgradeMenuButtonsData.*Line;
}

// The number after the subject is the line's length, and the saved array must hold at least that
// many states. Then come the first hexagon's place and the heading: -1 for left, 1 for right, 0
// for down.
const UpgradeLine kLines[] = {
    {"Rifleman", Subject::Rifleman, 1, {-1, 0}, -1, StatesOf<&Saved::RiflemanLine>},
    {"Officer", Subject::Officer, 1, {0.5f, 1}, 1, StatesOf<&Saved::OfficerLine>},
    {"Money", {}, 25, {0.5f, -1}, 0, StatesOf<&Saved::MoneyLine>},
    {"Machinegun", Subject::Machinegun, 9, {1.5f, -1}, 1, StatesOf<&Saved::MachinegunLine>},
    {"Mortar", Subject::Mortar, 9, {-1, -2}, -1, StatesOf<&Saved::MortarLine>},
    {"Assault", Subject::Assault, 10, {1.5f, -3}, 1, StatesOf<&Saved::AssaultLine>},
    {"AntiTank", Subject::AntiTank, 9, {-1, -4}, -1, StatesOf<&Saved::AntiTankLine>},
    {"Sniper", Subject::Sniper, 25, {1.5f, -5}, 1, StatesOf<&Saved::SniperLine>},
    {"Artillery", Subject::Artillery, 25, {-1, -6}, -1, StatesOf<&Saved::ArtilleryLine>},
    {"Mines", Subject::Mines, 25, {1.5f, -7}, 1, StatesOf<&Saved::MinesLine>},
    {"Gas", Subject::Gas, 25, {-1, -8}, -1, StatesOf<&Saved::GasLine>},
    {"Tank", Subject::Tank, 25, {1.5f, -9}, 1, StatesOf<&Saved::TankLine>},
};

}  // namespace

// Sideways lines move one column a step: Mortar's hexagon 2 is at (-1 - 2, -2) = (-3, -2). The
// money line goes down in a zigzag, odd ones half a column to the left: hexagon 3 is at (0.5 -
// 0.5, -1 - 3) = (0, -4). Both are then scaled by the pitch.
Vec2 UpgradeLine::PositionOf(int hexagon) const {
    const Vec2 offset = Heading != 0 ? Vec2(Heading * hexagon, 0) : Vec2(-0.5f * (hexagon % 2), -hexagon);
    return (First + offset) * kHexagonPitch;
}

// The cast holds only for prices that are of the locked type, so a new subject without a lock must
// be excluded here too. The money line has no subject and does nothing.
void UpgradeLine::UnlockIn(AtrictionDataForSave& record) const {
    // Riflemen and officers are never locked.
    if (About && About != Subject::Rifleman && About != Subject::Officer)
        static_cast<AtrictionLockedType&>(PriceOf(*About, record)).Unlock();
}

std::span<const UpgradeLine> UpgradeLines() {
    return kLines;
}

// The result of the search is used unchecked, so the subject must have a line. The money line's
// empty About matches no subject.
const UpgradeLine& UpgradeLineOf(Subject subject) {
    return *std::ranges::find(kLines, std::optional(subject), &UpgradeLine::About);
}

// Whatever is neither crew nor support gets the price of the mines.
AtrictionBuyType& PriceOf(Subject subject, AtrictionDataForSave& record) {
    if (IsCrew(subject))
        return record.Upgrades.Crew(CrewOf(subject));
    return IsSupport(subject) ? record.Upgrades.Support(SupportOf(subject)) : record.Upgrades._Mines;
}

}  // namespace parapet
