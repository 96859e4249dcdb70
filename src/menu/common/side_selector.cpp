#include "menu/common/side_selector.hpp"

#include "foundation/texts/single_game_window_texts.hpp"
#include "foundation/ui/kit.hpp"

namespace parapet {
namespace {

constexpr BySide<const char*> kFlagNodes{"LeftSideFlag", "RightSideFlag"};
constexpr Color kPlayerColor = ui::Go.Shaded(0.8f);
constexpr Color kComputerColor = ui::Danger;

// A side's own flag, and that of the ally who shares its front.
struct Colours {
    const char* Own;
    const char* Ally = nullptr;
};

constexpr ByFront<BySide<Colours>> kColours{{
    {{{"flags/britian", "flags/france"}, {"flags/german"}}},
    {{{"flags/russian"}, {"flags/german", "flags/austria"}}},
}};

void Paint(Node& flags, const Colours& colours) {
    // In the units of a flag's own picture. The ally's peeps out behind.
    constexpr Vec2 kSpread{0.36f, 0.1f};
    Node& own = flags.Find("Own");
    Node& ally = flags.Find("Ally");
    own.Get<SpriteRenderer>().SetSprite(Sprite::Load(colours.Own));
    own.SetLocalPosition(colours.Ally ? -kSpread : Vec2{});
    ally.SetActive(colours.Ally != nullptr).SetLocalPosition(kSpread);
    if (colours.Ally)
        ally.Get<SpriteRenderer>().SetSprite(Sprite::Load(colours.Ally));
}

}  // namespace

void FlagsControllerScript::OnEnable() {
    playerSide_ = Side::Left;
    ShowSides();
}

void FlagsControllerScript::ChangeSides() {
    playerSide_ = Opposite(playerSide_);
    ShowSides();
}

void FlagsControllerScript::ShowSides() {
    menu::PaintSideFlags(Self(), ChosenFront());
    menu::CaptionSideFlags(Self(), playerSide_);
}

namespace menu {

void AddSideFlags(Node& node, float reach, float flagSize, float textSize) {
    constexpr float kPictureSize = 2;
    for (Side side : kSides) {
        Node& flag = node.Add(kFlagNodes[side], {static_cast<float>(-Direction(side)) * reach, 0});
        Node& cloth = flag.Add("Cloth").SetLocalScale(flagSize / kPictureSize);
        cloth.Add("Ally").Attach<SpriteRenderer>();
        cloth.Add("Own").Attach<SpriteRenderer>();
        if (textSize > 0)
            ui::Caption(flag.Add("Text"), {0, -0.39f * flagSize - 0.5f * textSize},
                        {4 * textSize, 1.4f * textSize}, ui::Heading.Sized(textSize));
    }
}

void PaintSideFlags(Node& node, Front front) {
    for (Side side : kSides)
        Paint(node.Find(kFlagNodes[side]).Find("Cloth"), kColours[front][side]);
}

void CaptionSideFlags(Node& node, Side playerSide) {
    for (Side side : kSides) {
        Label& caption = node.Find(kFlagNodes[side]).Find("Text").Get<Label>();
        const bool isPlayer = side == playerSide;
        caption.SetText(isPlayer ? SingleGameWindowTexts::Player() : SingleGameWindowTexts::AI());
        caption.SetColor(isPlayer ? kPlayerColor : kComputerColor);
    }
}

Node& AddSideSelector(Node& parent, Vec2 position, float flagSize) {
    Node& selector = parent.Add("CountriesButton", position);
    AddSideFlags(selector, flagSize + 1.4f, flagSize, 0.85f);
    ui::Button<CountriesArrowScript>(selector.Add("Arrow"), {},
                                     {.Size = {2.2f, 1.6f}, .Icon = "menu/glyph/swap"});
    return selector;
}

}  // namespace menu
}  // namespace parapet
