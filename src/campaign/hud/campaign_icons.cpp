#include "campaign/hud/campaign_icons.hpp"

#include "state/campaign_data.hpp"

namespace parapet {
namespace {

constexpr ByCrew<const char*> kCrews{"rifleman", "assault", "machinegun", "sniper", "officer", "tank"};
constexpr ByCountry<const char*> kArmies{"britian", "german", "russian"};
constexpr ByInventory<const char*> kInventoryIcons{"icons/support/mortar",
                                                   "icons/support/artillery",
                                                   "icons/support/antitank",
                                                   "icons/support/gas",
                                                   "icons/intellegence",
                                                   "icons/mine",
                                                   "icons/mark"};
constexpr ByFront<BySide<const char*>> kFlags{
    {{"flags/britian", "flags/german"}, {"flags/russian", "flags/austria"}}};

}  // namespace

std::string CrewGlyph(CrewKind kind) {
    return std::string("campaign/glyph/") + kCrews[kind];
}

std::string CrewPortrait(Side side, CrewKind kind) {
    const Country country = CountryOf(CampainDataScript::CurrentCampainName, side);
    return std::string("icons/crew/") + kArmies[country] + "_" + kCrews[kind];
}

std::string InventoryIcon(Inventory item) {
    return kInventoryIcons[item];
}

std::string SideFlag(Side side) {
    return kFlags[CampainDataScript::CurrentCampainName][side];
}

}  // namespace parapet
