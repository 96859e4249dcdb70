/*
 * Builds the common widgets of the interface by attaching sprites, colliders, labels and scripts
 * to nodes that the caller supplies. The larger builders are made from the smaller ones: Modal
 * uses Backdrop and Panel, while buttons, sliders and fields use Caption and AddTarget. Two small
 * scripts keep widgets current afterwards, one following the chosen language and the other a
 * slider's knob.
 */
#include "foundation/ui/kit.hpp"

#include <algorithm>

#include "foundation/ui/modal_window.hpp"

namespace parapet::ui {
namespace {

// The smallest target that a finger can be asked to hit.
constexpr float kSmallestTarget = 1.1f;

// Keeps a label in the chosen language.
class LocalisedLabelScript final : public Script {
public:
    explicit LocalisedLabelScript(const Text& text) : text_(text) {}

private:
    // Checks at once on enabling, so a language chosen while the label was disabled shows without
    // waiting for a frame to end.
    void OnEnable() override { OnAfterFrame(); }

    void OnAfterFrame() override {
        // The exchange stores the current index and returns the previous one, so the text is set
        // once for each change and not on every frame.
        if (std::exchange(language_, Language::SelectedLanguageIndex) != Language::SelectedLanguageIndex)
            Self().Get<Label>().SetText(text_());
    }

    Text text_;
    int language_ = Language::SelectedLanguageIndex;
};

// Colours a slider's track up to its knob.
class SliderFillScript final : public Script {
public:
    SliderFillScript(Node& knob, float length) : knob_(knob), length_(length) {}

private:
    void OnStart() override { OnAfterFrame(); }
    void OnAfterFrame() override {
        // Maps the knob's travel, -length/2 to length/2, onto 0 to 1. With a length of 8, x = -4
        // gives 0 and x = 2 gives 0.75.
        Self().Get<SpriteRenderer>().SetFill(knob_->LocalPosition().x / length_ + 0.5f);
    }

    Ref<Node> knob_;
    // Used as a divisor, so it must not be zero.
    float length_;
};

// Raises each axis separately: a 3 by 0.8 widget gets a 3 by 1.1 target, while its sprite keeps
// its size.
void AddTarget(Node& node, Vec2 size) {
    node.Attach<Collider>(Shape::Box({std::max(size.x, kSmallestTarget), std::max(size.y, kSmallestTarget)}));
}

}  // namespace

SpriteRenderer& Panel(Node& node, Vec2 size, PanelStyle style) {
    // Indexed by the value of PanelStyle, so the order must follow that enum.
    constexpr const char* kSprites[] = {"ui/panel_paper", "ui/panel_dark", "ui/panel_note", "ui/panel_inset",
                                        "ui/panel_well"};
    return node.Attach<SpriteRenderer>(kSprites[static_cast<int>(style)]).SetSize(size);
}

void Backdrop(Node& node, float dimming, Vec2 size) {
    node.Attach<SpriteRenderer>("ui/solid", Ink.WithAlpha(dimming)).SetSize(size);
    node.Attach<Collider>(Shape::Box(size));
    node.Attach<PressBlockerScript>();
    node.Attach<ModalBackdropScript>();
}

void Modal(Node& root, Vec2 size, int layer) {
    root.SetLayer(layer);
    Backdrop(root.Add("Backdrop"));
    // Being 1.1 larger on both axes, the shadow shows 0.55 beyond each edge before its offset.
    root.Add("Shadow", {0, -0.15f}).Attach<SpriteRenderer>("ui/shadow").SetSize(size + 1.1f);
    Panel(root.Add("Panel"), size);
}

void Rule(Node& node, Vec2 position, float width) {
    node.SetLocalPosition(position);
    node.Attach<SpriteRenderer>("ui/solid", Brass).SetSize({width, 0.04f});
    node.Add("Ornament").Attach<SpriteRenderer>("ui/ornament");
}

Label& Caption(Node& node, Vec2 position, Vec2 box, const TextStyle& style, std::string_view text) {
    return node.SetLocalPosition(position).Attach<Label>(style, box, text);
}

// Draws the current wording through the other overload, then attaches the script that replaces it
// when the language changes.
Label& Caption(Node& node, Vec2 position, Vec2 box, const TextStyle& style, const Text& text) {
    Label& label = Caption(node, position, box, style, text());
    node.Attach<LocalisedLabelScript>(text);
    return label;
}

SpriteRenderer& Icon(Node& node, Vec2 position, std::string_view sprite, float size, Color color) {
    SpriteRenderer& icon = node.Attach<SpriteRenderer>(sprite, color);
    // Fits the longer side: a 4 by 2 sprite at size 1 is scaled by 0.25 to 1 by 0.5.
    const float scale = size / std::max(icon.Size().x, icon.Size().y);
    // Subtracts the scaled centre of the bounds, so a sprite with an off-centre pivot still sits
    // centred on the position.
    node.SetLocalScale(scale).SetLocalPosition(position - icon.LocalBounds().Centre() * scale);
    return icon;
}

void ButtonBody(Node& node, Vec2 position, const ButtonLook& look) {
    constexpr const char* kSprites[] = {"ui/button_dark", "ui/button_paper", "ui/button_go",
                                        "ui/button_danger"};
    constexpr Vec2 kMargin{0.5f, 0.2f};
    node.SetLocalPosition(position);
    node.Attach<SpriteRenderer>(kSprites[static_cast<int>(look.Face)]).SetSize(look.Size);
    AddTarget(node, look.Size);

    const Color ink = look.Face == Face::Paper ? Ink : Paper;
    const float iconSize = std::min(look.Size.x, look.Size.y) * 0.62f;
    // Room is set aside only when caption and icon share the button; a lone icon stays in the
    // middle.
    const float iconRoom = look.Caption && !look.Icon.empty() ? iconSize + 0.2f : 0;
    const TextStyle style = Heading.Sized(look.TextSize).In(ink);
    // For a 4 by 1 button with both, the icon is 0.62 wide and takes 0.82, leaving a text box 2.68
    // wide centred at 0.41.
    const Vec2 box = look.Size - kMargin - Vec2{iconRoom, 0};
    if (look.Caption)
        Caption(node.Add("Text"), {iconRoom / 2, 0}, box, style, *look.Caption);
    else
        Caption(node.Add("Text"), {}, box, style);

    if (!look.Icon.empty()) {
        const float x = look.Caption ? (iconSize + kMargin.x - look.Size.x) / 2 + 0.1f : 0;
        Icon(node.Add("Icon"), {x, 0}, look.Icon, iconSize, look.Icon.starts_with("ui/glyph/") ? ink : kWhite);
    }
}

Node& SliderBody(Node& node, Vec2 position, float length) {
    constexpr Vec2 kKnobSize{1.5f, 1.0f};
    const Vec2 trackSize{length + 0.4f, 0.4f};
    node.SetLocalPosition(position);
    // Wider than the travel by a whole knob, so the knob stays within the target at either end.
    AddTarget(node, kKnobSize + Vec2{length, 0});

    Node& track = node.Add("Track");
    track.Attach<SpriteRenderer>("ui/slider_track").SetSize(trackSize);
    Node& fill = track.Add("Fill");
    fill.Attach<SpriteRenderer>("ui/slider_fill")
        .SetSize(trackSize)
        .SetFillFrom(SpriteRenderer::FillFrom::Left);
    node.Add("Start", {-length / 2, 0});
    node.Add("End", {length / 2, 0});

    Node& knob = node.Add("Knob", {-length / 2, 0});
    knob.Attach<SpriteRenderer>("ui/button_paper").SetSize(kKnobSize);
    Caption(knob.Add("Text"), {}, kKnobSize - 0.25f, Number.Sized(0.62f));
    // Attached last because the script needs the knob, which is created after the fill.
    fill.Attach<SliderFillScript>(knob, length);
    return knob;
}

void FieldBody(Node& node, Vec2 position, Vec2 size) {
    node.SetLocalPosition(position);
    node.Attach<SpriteRenderer>("ui/field").SetSize(size);
    AddTarget(node, size);
    // Uses the plain string overload, so no language script is attached that could overwrite the
    // field's value.
    Caption(node.Add("Text"), {}, size - 0.25f, Number, "0");
}

}  // namespace parapet::ui
