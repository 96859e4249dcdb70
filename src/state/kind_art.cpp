/*
 * Turns a country, crew or support kind into a sprite word, a sprite name or a caption by looking
 * it up in constant tables. Each table follows the order of its enumeration, so a reordered
 * enumeration needs every table here reordered too.
 */
#include "state/kind_art.hpp"

#include "foundation/texts/main_menu_texts.hpp"

namespace parapet {
namespace {

using Labels = MainMenuTexts::RulesTexts::LabelsInfos;

}  // namespace

std::string ArtNameOf(Country country) {
    // These words become part of sprite names, so their spelling must match the sprites.
    constexpr ByCountry<const char*> kNames{"britian", "german", "russian"};
    return kNames[country];
}

std::string ArtNameOf(CrewKind kind) {
    constexpr ByCrew<const char*> kNames{"rifleman", "assault", "machinegun", "sniper", "officer", "tank"};
    return kNames[kind];
}

std::string ArtNameOf(SupportKind kind) {
    constexpr BySupport<const char*> kNames{"mortar", "artillery", "antitank", "gas"};
    return kNames[kind];
}

std::string IconOf(Country country, CrewKind kind) {
    // A German sniper gives "icons/crew/german_sniper".
    return "icons/crew/" + ArtNameOf(country) + "_" + ArtNameOf(kind);
}

std::string IconOf(SupportKind kind) {
    return "icons/support/" + ArtNameOf(kind);
}

const Text& CaptionOf(CrewKind kind) {
    constexpr ByCrew<const Text*> kCaptions{&Labels::Riflemen, &Labels::Assaults, &Labels::Machinegunners,
                                            &Labels::Snipers,  &Labels::Officers, &Labels::Tanks};
    // The table holds addresses of static texts, so the reference stays valid after the call.
    return *kCaptions[kind];
}

const Text& CaptionOf(SupportKind kind) {
    constexpr BySupport<const Text*> kCaptions{&Labels::Mortar, &Labels::Artillery, &Labels::Antitank,
                                               &Labels::Gas};
    return *kCaptions[kind];
}

}  // namespace parapet
