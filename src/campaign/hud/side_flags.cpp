/*
 * Builds a flag from two sprites, a side's own and its ally's, and paints them for a front and a
 * side. FlagCloth() has to come before PaintFlagCloth(), which finds the sprites by name and may
 * be called again on the same cloth.
 */
#include "campaign/hud/side_flags.hpp"

#include "foundation/ui/kit.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

struct Colours {
    const char* Own;
    const char* Ally = nullptr;
};

// Rows follow the order of Front and entries that of Side; a side without an ally leaves Ally
// null.
constexpr ByFront<BySide<Colours>> kColours{{
    {{{"flags/britian", "flags/france"}, {"flags/german"}}},
    {{{"flags/russian"}, {"flags/german", "flags/austria"}}},
}};

// In the units of a flag's own picture.
constexpr float kPictureSize = 2;
constexpr Vec2 kSpread{0.36f, 0.1f};

}  // namespace

Node& FlagCloth(Node& node, float size) {
    node.Add("Ally", kSpread).Attach<SpriteRenderer>();
    node.Add("Own").Attach<SpriteRenderer>();
    // A size of 1.7 gives a scale of 0.85, which shrinks kSpread along with the pictures.
    return node.SetLocalScale(size / kPictureSize);
}

void PaintFlagCloth(Node& cloth, Front front, Side side) {
    const Colours& colours = kColours[front][side];
    // Both cases set the place, so a repaint without an ally brings the flag back to the middle.
    Node& own = cloth.Find("Own").SetLocalPosition(colours.Ally ? -kSpread : Vec2{});
    own.Get<SpriteRenderer>().SetSprite(Sprite::Load(colours.Own));
    Node& ally = cloth.Find("Ally").SetActive(colours.Ally != nullptr);
    if (colours.Ally)
        ally.Get<SpriteRenderer>().SetSprite(Sprite::Load(colours.Ally));
}

void CampaignFlag(Node& node, float size, Side side) {
    PaintFlagCloth(FlagCloth(node, size), CampainDataScript::CurrentCampainName, side);
}

}  // namespace parapet
