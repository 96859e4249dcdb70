#include "campaign/hud/window_parts.hpp"

#include "campaign/hud/campaign_icons.hpp"
#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/map_button.hpp"
#include "foundation/texts/campain_ui_texts.hpp"
#include "state/campaign_data.hpp"
#include "state/kind_art.hpp"

namespace parapet {
namespace {

constexpr float kHeaderHeight = 2.3f;
constexpr float kFooterHeight = 2.4f;
// Windows sit low enough to leave the top panel, with the player's money, in sight.
constexpr float kWindowY = -1;
constexpr Vec2 kButtonSize{4.6f, 1.4f};
constexpr Vec2 kPicturePlace{-7.8f, 0};

}  // namespace

RowsWindow::RowsWindow(Node& root, const Text& title, int rows, float rowPitch)
    : Window(root.Add("Window", {0, kWindowY}, HudDepth::Window).SetActive(false)), rowPitch_(rowPitch) {
    const float top = (kHeaderHeight + rows * rowPitch + kFooterHeight) / 2;
    ButtonsY = 1.35f - top;
    nextRowY_ = top - kHeaderHeight - rowPitch / 2;

    ui::Modal(Window, {kWidth, 2 * top});
    ui::Caption(Window.Add("Title"), {0, top - 1.15f}, {kWidth - 2, 1.4f}, ui::Title, title());
    ui::Rule(Window.Add("Rule"), {0, top - 2}, kWidth - 2);
    Window.Add("Rows");
}

Node& RowsWindow::AddRow(std::string name, const Text& caption) {
    Node& row = Window.Find("Rows").Add(std::move(name), {0, nextRowY_});
    nextRowY_ -= rowPitch_;
    if (row.SiblingIndex() % 2 == 0)
        row.Attach<SpriteRenderer>("ui/solid", ui::Brass.WithAlpha(0.13f)).SetSize({kWidth - 1.4f, rowPitch_});
    ui::Caption(row.Add("Name"), {-4.8f, 0}, {3.9f, 1}, ui::Heading.Sized(0.66f).Left(), caption);
    return row;
}

Node& RowsWindow::AddRow(CrewKind kind) {
    Node& row = AddRow(std::string(NameOf(kind)), CaptionOf(kind));
    AddCrewPicture(row, kPicturePlace, kind);
    return row;
}

ui::ButtonLook RowsWindow::OkLook() {
    return {.Size = kButtonSize, .Face = ui::Face::Go, .Caption = CampainUITexts::OkButton};
}

// Every such window's Cancel, each with its own `cancel`:
// TransferWindowCancelButtonScript of the transfers, which books nothing;
// CraftWindowCloseButtonScript of production, which orders nothing;
// BuyInventoryCancelButtonScript of purchases, which buys nothing;
// CancelButtonAddMinesTrenchesScript of trenches and mines, which applies nothing.
void RowsWindow::AddCancel(std::function<void()> cancel) {
    ui::Button<MapButtonScript>(Window.Add("Cancel"), {-kButtonX, ButtonsY},
                                {.Size = kButtonSize, .Caption = CampainUITexts::CancelButton},
                                std::move(cancel));
}

void AddCrewPicture(Node& parent, Vec2 position, CrewKind kind) {
    ui::Icon(parent.Add("Portrait"), position, CrewPortrait(SideOf(CampainDataScript::PlayerRegionTag), kind),
             1.5f);
    Node& badge = parent.Add("Badge", position + Vec2(0.6f, -0.42f));
    badge.Attach<SpriteRenderer>("campaign/badge");
    ui::Icon(badge.Add("Glyph"), {}, CrewGlyph(kind), 0.42f, ui::Paper);
}

void AddRowIcon(Node& row, std::string_view sprite) {
    ui::Icon(row.Add("Icon"), kPicturePlace, sprite, 1.25f);
}

// The notice of a kind that is still locked, in the production window (BuildCrewsNeedUpgradeTextScript) and
// the purchase window (BuyInventoryNeedUpgradeTextScript).
void AddNeedUpgrade(Node& row) {
    Node& notice = row.Add("NeedUpgrade", RowsWindow::kControlPlace).SetActive(false);
    ui::Icon(notice.Add("Lock"), {-RowsWindow::kSliderLength / 2, 0}, "ui/glyph/lock", 0.75f, ui::Faded);
    ui::Caption(notice.Add("Text"), {0.2f, 0}, {6, 1}, ui::Body.In(ui::Faded).Left(),
                CampainUITexts::NeedUpgrade);
}

void ShowRowUnlocked(Node& row, bool isUnlocked) {
    row.Find("NeedUpgrade").SetActive(!isUnlocked);
    row.Find("Slider").SetActive(isUnlocked);
}

void QuestionBody(Node& root, const TextStyle& style) {
    ui::Modal(root, {13, 6.2f});
    ui::Caption(root.Add("Question"), {0, 1}, {11.6f, 2.8f}, style);
}

}  // namespace parapet
