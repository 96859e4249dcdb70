/*
 * Shows the flags of two sides and which of them the player commands. AddSideFlags makes the
 * nodes, and PaintSideFlags and CaptionSideFlags find them again by name to set the cloth and the
 * words. FlagsControllerScript keeps the player's side and calls both when that side changes or
 * the node is enabled.
 */
#include "menu/common/side_selector.hpp"

#include "campaign/hud/side_flags.hpp"
#include "foundation/texts/single_game_window_texts.hpp"
#include "foundation/ui/kit.hpp"

namespace parapet {
namespace {

constexpr BySide<const char*> kFlagNodes{"LeftSideFlag", "RightSideFlag"};
constexpr Color kPlayerColor = ui::Go.Shaded(0.8f);
constexpr Color kComputerColor = ui::Danger;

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
    // Painted each time, because the front may have changed while the flags were hidden.
    menu::PaintSideFlags(Self(), ChosenFront());
    menu::CaptionSideFlags(Self(), playerSide_);
}

namespace menu {

void AddSideFlags(Node& node, float reach, float flagSize, float textSize) {
    for (Side side : kSides) {
        Node& flag = node.Add(kFlagNodes[side], {static_cast<float>(-Direction(side)) * reach, 0});
        FlagCloth(flag.Add("Cloth"), flagSize);
        // Without a text size there is no Text node, so CaptionSideFlags must not be called on
        // such flags.
        if (textSize > 0)
            ui::Caption(flag.Add("Text"), {0, -0.39f * flagSize - 0.5f * textSize},
                        {4 * textSize, 1.4f * textSize}, ui::Heading.Sized(textSize));
    }
}

void PaintSideFlags(Node& node, Front front) {
    for (Side side : kSides)
        PaintFlagCloth(node.Find(kFlagNodes[side]).Find("Cloth"), front, side);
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
    // A flag size of 2.6 puts the flags 4 to either side of the arrow.
    AddSideFlags(selector, flagSize + 1.4f, flagSize, 0.85f);
    ui::Button<CountriesArrowScript>(selector.Add("Arrow"), {},
                                     {.Size = {2.2f, 1.6f}, .Icon = "menu/glyph/swap"});
    // The caller must attach a FlagsControllerScript to this node, for the arrow looks for it in
    // its parent.
    return selector;
}

}  // namespace menu
}  // namespace parapet
