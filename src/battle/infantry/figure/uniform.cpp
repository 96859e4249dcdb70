/*
 * Puts together the sprites that a country's soldiers of one kind wear, and keeps them for reuse.
 * Uniform::Of looks in its wardrobe and calls Tailor only for a pair not asked for before. Tailor
 * picks art by country and kind, Piece recolours it from the British palette, and Stacked merges
 * several pieces into one sprite.
 */
#include "battle/infantry/figure/uniform.hpp"

#include <optional>

#include "state/kind_art.hpp"

namespace parapet {
namespace {

// The shared pieces are drawn in British colours: the cloth, its shade, the pack and the boots.
using Palette = std::array<std::uint32_t, 4>;
// Colours correspond by their place in the row. The British row is also what Piece searches the
// art for, so it has to match the colours the art is drawn in.
constexpr ByCountry<Palette> kPalettes{{
    {0xc7ae68, 0x9c854a, 0xe6dab0, 0x5a3c24},
    {0x93a8a2, 0x6a7f7a, 0x9a6f45, 0x2f2a27},
    {0x8fa257, 0x69793c, 0xc2b48a, 0x2f2a27},
}};

struct Outfit {
    const char* Head;
    const char* Weapon;
    float MuzzleX;
    float FlashScale;
};

constexpr ByInfantry<Outfit> kOutfits{{
    {"head", "rifle", 29, 1},
    {"head_masked", "carbine", 22.5f, 0.9f},
    {"head_moustache", "machinegun_britian", 32, 1.2f},
    {"head", "scoped_rifle", 33.5f, 0.8f},
    {"head_moustache", "pistol", 11, 0.65f},
}};

constexpr float kBoreAboveTrigger = 2;

// For the British each colour is swapped for itself, which leaves the art as drawn.
Sprite Piece(Country country, const std::string& name) {
    std::vector<Sprite::ColorSwap> swaps;
    for (std::size_t index = 0; index < Palette().size(); ++index)
        swaps.push_back({kPalettes[Country::Britian][index], kPalettes[country][index]});
    return Sprite::Load("soldiers/" + name).Recoloured(swaps);
}

// One sprite in place of several keeps a crowd cheap to draw.
Sprite Stacked(Country country, const std::vector<std::string>& names) {
    std::vector<Sprite::Layer> layers;
    layers.reserve(names.size());
    for (const std::string& name : names)
        layers.push_back({Piece(country, name), {}});
    return Sprite::Stack(layers);
}

Uniform Tailor(Country country, CrewKind kind) {
    const Outfit& outfit = kOutfits[kind];
    const std::string nation = ArtNameOf(country);
    const std::string kit = "kit_" + ArtNameOf(kind);
    const bool isOfficer = kind == CrewKind::Officer;
    // Only the sprite changes for the German gun; its muzzle and flash still come from the
    // outfit's row.
    const bool hasGermanGun = kind == CrewKind::Machinegun && country == Country::German;

    std::vector<std::string> head{outfit.Head, (isOfficer ? "hat_" : "helmet_") + nation};
    if (kind == CrewKind::Sniper)
        head.push_back("foliage");

    // An officer's kit serves as his whole torso, while the others wear theirs over the torso of
    // their nation. BareHead leaves out headgear and foliage, for a man who has lost his helmet.
    return {.Torso = isOfficer ? Piece(country, kit) : Stacked(country, {"torso_" + nation, kit}),
            .Head = Stacked(country, head),
            .BareHead = Piece(country, outfit.Head),
            .UpperArm = Piece(country, "upper_arm"),
            .Forearm = Piece(country, "forearm"),
            .Thigh = Piece(country, "thigh"),
            .Shin = Piece(country, country == Country::Britian && !isOfficer ? "shin_puttee" : "shin_boot"),
            .Boot = Piece(country, "boot"),
            .Weapon = Piece(country, hasGermanGun ? "machinegun_german" : outfit.Weapon),
            .Muzzle = {outfit.MuzzleX, kBoreAboveTrigger},
            .FlashScale = outfit.FlashScale};
}

}  // namespace

// A filled slot is never written again, so a figure can hold on to the reference it gets here.
const Uniform& Uniform::Of(Country country, CrewKind kind) {
    static ByCountry<ByInfantry<std::optional<Uniform>>> wardrobe;
    std::optional<Uniform>& uniform = wardrobe[country][kind];
    if (!uniform)
        uniform = Tailor(country, kind);
    return *uniform;
}

// Loaded as a picture of its own, without the rig's pieces or the palette swap.
Sprite CrewIcon(Country country, CrewKind kind) {
    return Sprite::Load(IconOf(country, kind));
}

}  // namespace parapet
