/*
 * Shows the result of a finished campaign: the winner's title, the date and four tables that
 * compare the sides. Open hides the map's controls and makes the window from its prefab, which
 * BuildEndedWindow fills from the running statistics. Hide slides the window down to uncover the
 * map and back again, and Ok saves and quits to the main menu.
 */
#include "campaign/turn/ended_window.hpp"

#include "campaign/hud/campaign_camera.hpp"
#include "campaign/hud/campaign_icons.hpp"
#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/pause_menu.hpp"
#include "campaign/hud/side_flags.hpp"
#include "campaign/hud/window_parts.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/turn/end_game_controller.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/texts/campain_ui_texts.hpp"
#include "foundation/texts/window_campain_ended_texts.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

using Texts = WindowCampainEndedTexts;

// Indexed by front and then by side, the left side's title first.
constexpr ByFront<BySide<Text>> kWinTitles{
    {{Texts::TitleAlliedWin, Texts::TitleGermanyWin}, {Texts::TitleRussianWin, Texts::TitleCentralWin}}};

constexpr float kHiddenDrop = 1.7f * ui::kViewSize;
constexpr float kTablePitch = 6.7f;
constexpr float kRowPitch = 1.4f;
constexpr float kPictureX = -2.1f;
// Captions 1.9 wide around 0 and 2 leave a gap of 0.1 between the columns, and the right one ends
// at 2.95, inside the panel's half width of 3.2.
constexpr BySide<float> kColumnX{0, 2};
constexpr BySide<const char*> kColumnNames{"Left", "Right"};

// A table with a column for each side; returns the parent of its rows.
Node& AddTable(Node& sheet, std::string name, int place, const Text& title) {
    // Places run from 0 to 3, which gives x = -10.05, -3.35, 3.35 and 10.05, so four tables are
    // centred on the sheet. Another table would need a new offset in place of 1.5.
    Node& table = sheet.Add(std::move(name), {(place - 1.5f) * kTablePitch, -1.35f});
    ui::Panel(table, {kTablePitch - 0.3f, 11.1f}, ui::PanelStyle::Inset);
    ui::Caption(table.Add("Title"), {0, 4.8f}, {kTablePitch - 0.8f, 1}, ui::Heading, title);
    for (const Side side : kSides)
        CampaignFlag(table.Add("Flag", {kColumnX[side], 3.7f}), 1.25f, side);
    return table.Add("Rows", {0, 2.35f});
}

Node& AddRow(Node& rows, std::string_view name, const BySide<int>& values) {
    // The count is taken before the row is added, so the first row stands at 0, the second at -1.4
    // and the third at -2.8.
    Node& row = rows.Add(std::string(name), {0, -rows.ChildCount() * kRowPitch});
    for (const Side side : kSides)
        ui::Caption(row.Add(kColumnNames[side]), {kColumnX[side], 0}, {1.9f, 1.1f}, ui::Number.Sized(0.8f),
                    ToText(values[side]));
    return row;
}

void AddCrewRows(Node& rows, const BySide<CrewCounts>& crews) {
    for (const CrewKind kind : kCrewKinds)
        AddCrewPicture(AddRow(rows, NameOf(kind), {crews[Side::Left][kind], crews[Side::Right][kind]}),
                       {kPictureX, 0}, kind);
}

void AddSupportRows(Node& rows, const SupportCounts& supports) {
    for (const SupportKind kind : kSupportKinds) {
        // The stock begins with the supports, in the same order.
        const Inventory item = kInventories[IndexOf(kind)];
        ui::Icon(AddRow(rows, NameOf(item), supports[kind]).Add("Icon"), {kPictureX, 0}, InventoryIcon(item),
                 1.25f);
    }
}

}  // namespace

void WindowCampainEndedScript::Open(Side winner) {
    // Found by name under the campaign UI, so renaming one of these nodes has to be followed here.
    for (const char* control : {"TopPanel", "TurnControls", "PauseButton", "ModeButton"})
        CampainUIScript::TR->Find(control).SetActive(false);
    TR = Prefabs::Make(kTemplate, CampainUIScript::TR.Get());
    TR->Find("Sheet/Title")
        .Get<Label>()
        .SetText(kWinTitles[CampainDataScript::CurrentCampainName][winner]() + Texts::Title());
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::ModalMask);
}

void WindowCampainEndedScript::SetHidden(bool isHidden) {
    TR->Find("Sheet/Backdrop").SetActive(!isHidden);
    // The window is moved, not switched off, so its buttons stay usable and Hide can bring it
    // back. Only the backdrop is switched off, to uncover the map.
    TR->SetLocalPosition(Vec2(0, isHidden ? -kHiddenDrop : 0));
    if (isHidden)
        CampainCameraScript::ChangeCameraLayer::SetFreezeTimeLayer();
    else
        CampainCameraScript::ChangeCameraLayer::SetDefaultLayer();
}

void WindowCampainEndedHideButtonScript::Clicked() {
    hided_ = !hided_;
    WindowCampainEndedScript::SetHidden(hided_);
    // The icon turns with the state: -90 while the window is up, the angle that BuildEndedWindow
    // starts with, and 90 while it is down.
    Self().Find("Icon").SetLocalAngle(hided_ ? 90 : -90);
}

void WindowCampainEndedOkButtonScript::Clicked() {
    RegionsControllerScript::SaveAndQuitToMainMenu();
}

void BuildEndedWindow(Node& root) {
    root.SetLocalPosition(Vec3(0, 0, HudDepth::Announcement)).SetLayer(Layers::FreezeTimeInputColliders);
    Node& sheet = root.Add("Sheet", {0, -0.85f});
    ui::Modal(sheet, {28, 15.2f});
    ui::Caption(sheet.Add("Title"), {0, 6.15f}, {26, 1.5f}, ui::Title);
    ui::Caption(sheet.Add("PlayerMovesCount"), {0, 4.95f}, {26, 1}, ui::Body.In(ui::Faded),
                CurrentCampaignDate());

    // The numbers become text once, while the window is built, so the totals must be complete
    // before Open is called.
    const CampainStats& stats = EndGameCampainController::Statistics;
    AddCrewRows(AddTable(sheet, "Losses", 0, Texts::CrewsLosses), stats.CrewsLosses);
    AddCrewRows(AddTable(sheet, "RetreatLosses", 1, Texts::ReltreatLosses), stats.CrewsRetreatLosses);
    AddCrewRows(AddTable(sheet, "Produced", 2, Texts::ProducedCrews), stats.CrewsProduced);
    AddSupportRows(AddTable(sheet, "Supports", 3, Texts::SpendedSupports), stats.SupportsSpended);

    // Above the paper, where they stay in view while the window is hidden.
    constexpr Vec2 kButtonSize{4.6f, 1.4f};
    // The sheet reaches up to 15.2 / 2 = 7.6, and a button 1.4 high centred at 8.3 has its lower
    // edge exactly there. A change to either height needs a new value here.
    constexpr float kButtonsY = 8.3f;
    Node& hide = sheet.Add("Hide");
    ui::Button<WindowCampainEndedHideButtonScript>(hide, {-2.6f, kButtonsY},
                                                   {.Size = kButtonSize, .Icon = "ui/glyph/next"});
    hide.Find("Icon").SetLocalAngle(-90);
    ui::Button<WindowCampainEndedOkButtonScript>(
        sheet.Add("Ok"), {2.6f, kButtonsY},
        {.Size = kButtonSize, .Face = ui::Face::Go, .Caption = CampainUITexts::OkButton});
}

}  // namespace parapet
