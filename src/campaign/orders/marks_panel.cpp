/*
 * Lets the player put one of four coloured marks on the chosen region. Choosing a region stores it
 * and opens the panel, while null clears it and closes the panel. A colour button then sets its
 * mark for one from the stock, or takes the mark off if the region already has it. One table of
 * buttons supplies the nodes, the handlers, the check signs and the colour that belongs to each
 * mark.
 */
#include "campaign/orders/marks_panel.hpp"

#include "campaign/hud/map_button.hpp"
#include "campaign/hud/moving_panel.hpp"
#include "campaign/hud/top_panel.hpp"
#include "campaign/map/region.hpp"
#include "foundation/texts/campain_ui_texts.hpp"
#include "foundation/ui/kit.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

// One colour button of the panel (MarkPanel_MarkButtonScript).
struct MarkButton {
    MarkState Mark;
    const char* Name;
    Color Fill;
    Color Check;
    Vec2 Place;
};

// Each mark appears once. The names become node names, by which ShowCheckMarks finds the buttons
// again, so they must differ. MarkState::None has no entry.
constexpr MarkButton kButtons[]{
    {MarkState::White, "White", kWhite, ui::Ink, {-0.75f, 0.75f}},
    {MarkState::Black, "Black", Color::Hex(0x15130f), ui::Paper, {0.75f, 0.75f}},
    {MarkState::Red, "Red", Color::Hex(0xd0402e), ui::Paper, {-0.75f, -0.75f}},
    {MarkState::Blue, "Blue", Color::Hex(0x3a78c8), ui::Paper, {0.75f, -0.75f}},
};

// Returns a reference, so that spending a mark changes the player's record and not a copy.
InventoryType& MarksStock() {
    return CampainDataScript::PlayerRecord().Upgrades._Marks;
}

void BuildButton(Node& node, const MarkButton& button) {
    // Black cannot darken, so a black button greys while it is pressed.
    constexpr Color kPressedBlack{0.2f, 0.2f, 0.2f, 1};
    // The sprite is attached first, inside the call, because the collider takes its size from it.
    node.Attach<Collider>(Shape::Box(node.Attach<SpriteRenderer>("campaign/mark_button", button.Fill).Size()));
    auto& script =
        node.Attach<MapButtonScript>([mark = button.Mark] { AddMarkPanelScript::SomeMarkButtonPressed(mark); });
    if (node.Name().find("Black") != std::string::npos)
        script.SetPressedColor(kPressedBlack);
    // Hidden from the start; ShowCheckMarks turns on the one that fits the region.
    ui::Icon(node.Add("Check").SetActive(false), {}, "ui/glyph/check", 0.75f, button.Check);
}

}  // namespace

Color AddMarkPanelScript::MarkColor(MarkState mark) {
    for (const MarkButton& button : kButtons) {
        if (button.Mark == mark)
            return button.Fill;
    }
    // Reached for MarkState::None, which therefore gets the same colour as White.
    return kWhite;
}

void AddMarkPanelScript::SomeRegionChoosed(RegionScript* region) {
    // Stored before the check signs are updated, since ShowCheckMarks reads it.
    This->region_ = region;
    This->ShowCheckMarks();
    MovingPanelScript& panel = This->Self().Get<MovingPanelScript>();
    if (region)
        panel.OpenPanel();
    else
        panel.ClosePanel();
}

void AddMarkPanelScript::MarksValueChanged() {
    // Exactly one of the two nodes is active at a time, which is why both can be built in the same
    // place. Call this after any change of the stock.
    const bool hasMarks = MarksStock().CurrentValue > 0;
    This->Self().Find("ColorButtons").SetActive(hasMarks);
    This->Self().Find("NoMarkAvaliable").SetActive(!hasMarks);
}

void AddMarkPanelScript::SomeMarkButtonPressed(MarkState mark) {
    if (!This->region_)
        return;
    // Pressing the current colour removes the mark without giving anything back, and changing
    // colour costs another one. From a stock of 3, Red leaves 2, then Blue leaves 1, and Blue
    // again clears the mark and still leaves 1.
    if (This->region_->Data()._MarkState == mark) {
        This->region_->SetMarkState(MarkState::None);
    } else {
        This->region_->SetMarkState(mark);
        MarksStock().PlusCurrentValue(-1);
        // When the last mark has just been used, this swaps the colours for the notice at once.
        MarksValueChanged();
        InventoryTopPanelInfoScript::UpdateAllTexts();
    }
    This->ShowCheckMarks();
}

void AddMarkPanelScript::ShowCheckMarks() {
    // Without a region or a mark this is None, which matches no button, so every check sign goes
    // off.
    const MarkState current = region_ ? region_->Data()._MarkState : MarkState::None;
    for (const MarkButton& button : kButtons)
        Self().Find("ColorButtons").Find(button.Name).Find("Check").SetActive(button.Mark == current);
}

void BuildMarksPanel(Node& hud) {
    constexpr Vec2 kContentPlace{-0.1f, -0.55f};
    Node& panel = hud.Add("MarksPanel");
    SidePanelBody(panel, MovingPanelScript::FromLeft, -2.4f, {3.9f, 5.2f});
    panel.Attach<AddMarkPanelScript>();
    ui::Icon(panel.Add("Icon"), {-1.2f, 1.65f}, "icons/mark", 1);
    ui::Caption(panel.Add("Title"), {0.45f, 1.65f}, {2.2f, 1}, ui::Heading.Sized(0.66f), CampainUITexts::Marks);

    Node& buttons = panel.Add("ColorButtons", kContentPlace);
    for (const MarkButton& button : kButtons)
        BuildButton(buttons.Add(button.Name, button.Place), button);
    ui::Caption(panel.Add("NoMarkAvaliable"), kContentPlace, {3, 2.8f}, ui::Body.Sized(0.62f).In(ui::Faded),
                CampainUITexts::NeedBuy);
}

}  // namespace parapet
