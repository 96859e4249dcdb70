/*
 * Builds two node trees, the numeric keyboard and the info window, and registers their builders by
 * name. The keyboard is laid out on a grid: KeyPlace turns a column into a position and KeySpan
 * gives the size of a key over several columns, so the display, the digits and the wide keys line
 * up. Each key has its own script, and the controller goes on the root.
 */
#include "foundation/widgets/widget_prefabs.hpp"

#include "engine/scene/prefabs.hpp"
#include "foundation/ui/kit.hpp"
#include "foundation/widgets/info_window.hpp"
#include "foundation/widgets/input_field.hpp"
#include "foundation/widgets/numeric_keyboard.hpp"

namespace parapet {
namespace {

constexpr float kKeyPitch = 3.08f;
constexpr Vec2 kKeySize{2.85f, 1.9f};
constexpr float kUpperRow = 1.0f;
constexpr float kLowerRow = -1.15f;

// Ten columns; a key may span several.
Vec2 KeyPlace(float column, float row) {
    // Column 4.5 is the middle, so column 0 stands at x -13.86 and column 9 at 13.86. A key over
    // columns 6 and 7 takes column 6.5.
    return {(column - 4.5f) * kKeyPitch, row};
}

Vec2 KeySpan(int columns) {
    // The gap between columns counts too: two columns give 2.85 + 3.08 = 5.93.
    return kKeySize + Vec2{(columns - 1) * kKeyPitch, 0};
}

template <class Key>
void AddCharacterKey(Node& keys, const std::string& name, std::string_view character, Vec2 place) {
    Node& key = keys.Add(name);
    ui::Button<Key>(key, place, {.Size = kKeySize, .Face = ui::Face::Paper, .TextSize = 1.25f});
    key.Find("Text").Get<Label>().SetText(character);
}

void BuildNumericKeyboard(Node& root) {
    ui::Backdrop(root.Add("Background"), 0.3f);
    root.Add("Tray").Attach<SpriteRenderer>("ui/tray").SetSize({32, 4.9f});

    // Centred on column 2 and five columns wide, it fills columns 0 to 4 and leaves 5 to 9 to this
    // row's keys.
    Node& display = root.Add("InputtedValue", KeyPlace(2, kUpperRow));
    ui::Panel(display, KeySpan(5), ui::PanelStyle::Well);
    ui::Caption(display.Add("Text"), {}, KeySpan(5) - Vec2{1.2f, 0.2f}, ui::NumberLight.Sized(1.4f).Right());

    Node& keys = root.Add("Keys");
    for (int column = 0; column < 10; ++column) {
        // Column 0 gives 1, and column 9 gives 10 % 10 = 0.
        const std::string digit = ToText((column + 1) % 10);
        AddCharacterKey<NumericKeyScript>(keys, digit, digit, KeyPlace(column, kLowerRow));
    }
    AddCharacterKey<DotKeyScript>(keys, "Dot", ".", KeyPlace(5, kUpperRow));
    ui::Button<BackspaceKeyScript>(
        keys.Add("Backspace"), KeyPlace(6.5f, kUpperRow),
        {.Size = KeySpan(2), .Face = ui::Face::Danger, .Icon = "ui/glyph/backspace"});
    ui::Button<EnterKeyScript>(keys.Add("Enter"), KeyPlace(8.5f, kUpperRow),
                               {.Size = KeySpan(2), .Face = ui::Face::Go, .Icon = "ui/glyph/check"});
    root.Attach<NumericKeyboardControllerScript>();
}

void BuildInfoWindow(Node& root) {
    ui::Panel(root.Add("Background"), {16, 3}, ui::PanelStyle::Note);
    ui::Caption(root.Add("Text"), {}, {14.8f, 2.3f}, ui::Body);
    root.Attach<InfoWindowScript>();
}

}  // namespace

void RegisterWidgetPrefabs() {
    Prefabs::Register(AbstractInputFieldScript::KeyboardWay, BuildNumericKeyboard);
    Prefabs::Register(InfoWindowScript::kTemplate, BuildInfoWindow);
}

}  // namespace parapet
