#pragma once

#include <string>

#include "state/save_schema.hpp"

// What the files of a campaign and of the endless battle have in common: the same members, in classes that
// are named differently.
namespace parapet::nrbf {

struct PriceMembers {
    static void Members(auto member, auto& record) { SAVED(Cost); }

    static bool IsValid(const auto& record) { return IsPrice(record.Cost); }
};

struct LockedPriceMembers : PriceMembers {
    static void Members(auto member, auto& record) {
        PriceMembers::Members(member, record);
        SAVED(IsUnlocked);
    }
};

// One side's upgrades and money.
struct SideMembers {
    static void Members(auto member, auto& record) {
        SAVED(Upgrades);
        SAVED(Money);
    }

    static bool IsValid(const auto& record) { return IsMoney(record.Money); }
};

// The crews, supports and mines on sale. In the file each has a class of its own, nested in `outerClass`.
void ArmsMembers(auto member, auto& record, std::string_view outerClass) {
    const std::string outer = std::string(outerClass) + "+";
    SAVED(Rifleman, outer + "HumanCrews+Rifleman");
    SAVED(Assault, outer + "HumanCrews+Assault");
    SAVED(Machinegun, outer + "HumanCrews+Machinegun");
    SAVED(Sniper, outer + "HumanCrews+Sniper");
    SAVED(Officer, outer + "HumanCrews+Officer");
    SAVED(General);
    SAVED(_Tanks, outer + "Tanks");
    SAVED(Mortar, outer + "Supports+Mortar");
    SAVED(Artillery, outer + "Supports+Artillery");
    SAVED(AntiTank, outer + "Supports+AntiTank");
    SAVED(_Gas, outer + "Gas");
    SAVED(_Mines, outer + "Mines");
}

}  // namespace parapet::nrbf
