#pragma once

#include <array>
#include <string_view>

#include "state/battle_layers.hpp"
#include "state/enum_array.hpp"

// The words that every part of the game shares: sides, kinds, countries and fronts. The order of each
// enumeration is the order of the saved files, so none may be rearranged.
namespace parapet {

// The end of the battlefield that an army starts from. In a campaign the Entente is always on the left.
enum class Side { Left, Right };
enum class BattleRole { Attackers, Defenders };
enum class CrewKind { Rifleman, Assault, Machinegun, Sniper, Officer, Tank };
enum class SupportKind { Mortar, Artillery, AntiTank, Gas };
enum class Country { Britian, German, Russian, None };
// The owner of a map region: Country1 is the Entente, Country2 the Central Powers.
enum class RegionTag { Country1, Country2, None };
enum class Front { West, East };
// Difficulty in the order of the menus' buttons and of a saved campaign.
enum class Difficulty { Easy, Medium, Hard, Tutorial };

inline constexpr std::array kSides{Side::Left, Side::Right};
inline constexpr std::array kBattleRoles{BattleRole::Attackers, BattleRole::Defenders};
inline constexpr std::array kInfantryKinds{CrewKind::Rifleman, CrewKind::Assault, CrewKind::Machinegun,
                                           CrewKind::Sniper, CrewKind::Officer};
inline constexpr std::array kCrewKinds{CrewKind::Rifleman, CrewKind::Assault, CrewKind::Machinegun,
                                       CrewKind::Sniper,   CrewKind::Officer, CrewKind::Tank};
inline constexpr std::array kSupportKinds{SupportKind::Mortar, SupportKind::Artillery, SupportKind::AntiTank,
                                          SupportKind::Gas};
inline constexpr std::array kCountries{Country::Britian, Country::German, Country::Russian};
inline constexpr std::array kFronts{Front::West, Front::East};

template <class T>
using BySide = EnumArray<Side, T, kSides.size()>;
template <class T>
using ByRole = EnumArray<BattleRole, T, kBattleRoles.size()>;
template <class T>
using ByInfantry = EnumArray<CrewKind, T, kInfantryKinds.size()>;
template <class T>
using ByCrew = EnumArray<CrewKind, T, kCrewKinds.size()>;
template <class T>
using BySupport = EnumArray<SupportKind, T, kSupportKinds.size()>;
template <class T>
using ByCountry = EnumArray<Country, T, kCountries.size()>;
template <class T>
using ByFront = EnumArray<Front, T, kFronts.size()>;

using CrewCounts = ByCrew<int>;
using SupportCounts = BySupport<BySide<int>>;

// The position of a value in its enumeration, for child indexes and event keys.
template <class Enum>
constexpr int IndexOf(Enum value) {
    return static_cast<int>(value);
}

constexpr Side Opposite(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

constexpr RegionTag Opposite(RegionTag tag) {
    if (tag == RegionTag::None)
        return tag;
    return tag == RegionTag::Country1 ? RegionTag::Country2 : RegionTag::Country1;
}

// The sign of a side's advance along x.
constexpr int Direction(Side side) {
    return side == Side::Left ? 1 : -1;
}

constexpr int LayerOf(Side side) {
    return side == Side::Left ? BattleLayers::LeftSide : BattleLayers::RightSide;
}

constexpr Side SideOfLayer(int layer) {
    return layer == BattleLayers::RightSide ? Side::Right : Side::Left;
}

constexpr Side SideOf(RegionTag tag) {
    return tag == RegionTag::Country2 ? Side::Right : Side::Left;
}

constexpr Side SideOf(Country country) {
    return country == Country::German ? Side::Right : Side::Left;
}

constexpr RegionTag TagOf(Side side) {
    return side == Side::Left ? RegionTag::Country1 : RegionTag::Country2;
}

constexpr RegionTag TagOf(Country country) {
    return country == Country::None ? RegionTag::None : TagOf(SideOf(country));
}

// The country that fights on a side of a front.
constexpr Country CountryOf(Front front, Side side) {
    if (side == Side::Right)
        return Country::German;
    return front == Front::West ? Country::Britian : Country::Russian;
}

constexpr int RegionCountOf(Front front) {
    return front == Front::West ? 730 : 1584;
}

// Names as they appear in saved files and template paths. `None` has the empty name.
constexpr std::string_view NameOf(Country country) {
    constexpr ByCountry<std::string_view> kNames{"Britian", "German", "Russian"};
    return country == Country::None ? "" : kNames[country];
}

constexpr std::string_view NameOf(RegionTag tag) {
    if (tag == RegionTag::None)
        return "";
    return tag == RegionTag::Country1 ? "Country1_Region" : "Country2_Region";
}

constexpr std::string_view NameOf(CrewKind kind) {
    constexpr ByCrew<std::string_view> kNames{"Rifleman", "Assault", "Machinegun", "Sniper", "Officer", "Tank"};
    return kNames[kind];
}

constexpr std::string_view NameOf(Front front) {
    return front == Front::West ? "West" : "East";
}

}  // namespace parapet
