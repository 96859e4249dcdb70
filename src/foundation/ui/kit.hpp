#pragma once

#include <optional>

#include "foundation/texts/text.hpp"
#include "foundation/ui/theme.hpp"
#include "foundation/widgets/button.hpp"

// The widgets from which every screen is built. Each dresses the node that it is given; what is added later
// lies on top, and a collider is on the layer that its node has inherited.
namespace parapet::ui {

enum class PanelStyle {
    Paper,  // A window: paper within a brass edge.
    Dark,   // A HUD panel.
    Note,   // A slip of paper with a thin edge.
    Inset,  // A box ruled on paper.
    Well,   // A sunken dark box.
};

SpriteRenderer& Panel(Node& node, Vec2 size, PanelStyle style = PanelStyle::Paper);

// Makes `root` a window on `layer`: a "Backdrop" that dims the view and swallows every press, and a "Panel".
// Switching the input mask is the caller's.
void Modal(Node& root, Vec2 size, int layer = Layers::FreezeTimeInputColliders);

// The backdrop alone, as the first child of a window: `size` must cover the view. While it is shown it keeps
// its parent in front of all else in view.
void Backdrop(Node& node, float dimming = 0.55f, Vec2 size = kWholeView);

// A thin ornamented line.
void Rule(Node& node, Vec2 position, float width);

// A text that wraps and shrinks within `box`. Given a Text, it follows the chosen language.
Label& Caption(Node& node, Vec2 position, Vec2 box, const TextStyle& style, std::string_view text = {});
Label& Caption(Node& node, Vec2 position, Vec2 box, const TextStyle& style, const Text& text);

// A sprite, centred and scaled to fit a square of `size`.
SpriteRenderer& Icon(Node& node, Vec2 position, std::string_view sprite, float size, Color color = kWhite);

enum class Face { Dark, Paper, Go, Danger };

struct ButtonLook {
    Vec2 Size{5.5f, 1.4f};
    ui::Face Face = Face::Dark;
    std::optional<Text> Caption;  // Left out, the script writes its own.
    std::string_view Icon;        // Beside a caption, or alone in the middle.
    float TextSize = 0.7f;
};

// A square button that shows one of ui/glyph/.
constexpr ButtonLook Square(std::string_view icon, Face face = Face::Dark, float side = 1.5f) {
    return {.Size = Vec2{side, side}, .Face = face, .Icon = icon};
}

// The sprite and the collider on the node itself, with the children "Text" and, if there is one, "Icon".
void ButtonBody(Node& node, Vec2 position, const ButtonLook& look);

template <class T, class... Args>
T& Button(Node& node, Vec2 position, const ButtonLook& look, Args&&... args) {
    ButtonBody(node, position, look);
    return node.Attach<T>(std::forward<Args>(args)...);
}

// The collider on the node itself, with the children "Track", "Start", "End" and "Knob", which has a "Text".
// Returns the knob.
Node& SliderBody(Node& node, Vec2 position, float length);

template <class T, class... Args>
T& Slider(Node& node, Vec2 position, float length, Args&&... args) {
    return SliderBody(node, position, length).Attach<T>(std::forward<Args>(args)...);
}

// The sprite and the collider on the node itself, with the child "Text", which begins as "0".
void FieldBody(Node& node, Vec2 position, Vec2 size);

template <class T, class... Args>
T& Field(Node& node, Vec2 position, Vec2 size, Args&&... args) {
    FieldBody(node, position, size);
    return node.Attach<T>(std::forward<Args>(args)...);
}

}  // namespace parapet::ui
