/*
 * Builds sprite names from a crew kind, a side or an inventory item; it loads no sprites itself.
 */
#include "campaign/hud/campaign_icons.hpp"

#include "state/campaign_data.hpp"
#include "state/kind_art.hpp"

namespace parapet {
namespace {

// Entries are matched to items by position, so they must stay in the order of Inventory's values.
constexpr ByInventory<const char*> kInventoryIcons{"icons/support/mortar",
                                                   "icons/support/artillery",
                                                   "icons/support/antitank",
                                                   "icons/support/gas",
                                                   "icons/intellegence",
                                                   "icons/mine",
                                                   "icons/mark"};

}  // namespace

std::string CrewGlyph(CrewKind kind) {
    return "campaign/glyph/" + ArtNameOf(kind);
}

std::string CrewPortrait(Side side, CrewKind kind) {
    // The country depends on the open campaign, so a name obtained in one campaign may be wrong in
    // another.
    return IconOf(CountryOf(CampainDataScript::CurrentCampainName, side), kind);
}

std::string InventoryIcon(Inventory item) {
    return kInventoryIcons[item];
}

}  // namespace parapet
