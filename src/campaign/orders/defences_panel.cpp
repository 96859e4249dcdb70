/*
 * Shows the chosen region's trench points and mines in a side panel, and adds to them through a
 * window with two sliders. Panel button, window and sliders all work on the region held in
 * TransferCrewControllerScript::Sender, so it must stay set until OK has finished. OK broadcasts
 * one event, and each slider answers it by handing its value to the order rules, which change the
 * region and the player's record. Closing the window comes last, because it also resets the chosen
 * region.
 */
#include "campaign/orders/defences_panel.hpp"

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/crews_panel.hpp"
#include "campaign/hud/moving_panel.hpp"
#include "campaign/hud/top_panel.hpp"
#include "campaign/hud/window_parts.hpp"
#include "campaign/map/region.hpp"
#include "campaign/map/region_counters.hpp"
#include "campaign/orders/marks_panel.hpp"
#include "campaign/orders/order_rules.hpp"
#include "campaign/orders/transfer_window.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/texts/campain_ui_texts.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

constexpr auto kConfirmed = GameEvent::for_sliders_ADD_MINES_TRENCHES_WINDOW_CLOSED_CONFIRMED;

// The region that the panel and the window are about.
RegionScript& Fortified() {
    // Sender must be set here. The "+" button checks it before it opens the window, and OK uses it
    // before the window closes.
    return *TransferCrewControllerScript::Sender;
}

void BuildPanelRow(Node& row, std::string_view icon) {
    ui::Icon(row.Add("Icon"), {-0.95f, 0}, icon, 1.3f);
    ui::Caption(row.Add("Value"), {0.75f, 0}, {1.9f, 1.1f}, ui::Number.Sized(0.9f));
}

}  // namespace

void Trenches_Mines_Marks_PanelScript::OpenPanel_ActInputCollider_ChangeText(const RegionData& region) {
    Node& panel = This->Self();
    // Points are turned into hundredths for display, the same unit that the trench slider counts
    // in, so 1.25 points are handled as 125.
    SetCounterText(panel.Find("Trenches"), HundredthsText(ToHundredths(region.TrenchesPoints)));
    SetCounterText(panel.Find("Mines"), ToText(region.NumberOfMines));
    // The button takes presses only between opening and closing the panel. The names looked up
    // here must match those given in BuildDefencesPanel.
    panel.Find("AddButton").Get<Collider>().SetEnabled(true);
    panel.Get<MovingPanelScript>().OpenPanel();
}

void Trenches_Mines_Marks_PanelScript::ClosePanel_DeactInputCollider() {
    This->Self().Find("AddButton").Get<Collider>().SetEnabled(false);
    This->Self().Get<MovingPanelScript>().ClosePanel();
}

void AddMines_TrenchesToRegionButtonScript::Clicked() {
    // With no region chosen the sliders would have nothing to take their limits from, and
    // Fortified() would dereference null.
    if (!TransferCrewControllerScript::Sender)
        return;
    AddMines_TrenchesWindowController::OpenWindow();
    RegionCrewsInfoPanelScript::ClosePanel();
    Trenches_Mines_Marks_PanelScript::ClosePanel_DeactInputCollider();
    // Null closes the marks panel and makes it forget its region, so that no mark can be set while
    // the window is up.
    AddMarkPanelScript::SomeRegionChoosed(nullptr);
}

void AddMines_TrenchesWindowController::OpenWindow() {
    // Checked at each opening, so an upgrade unlocked since the last time shows at once. The path
    // relies on the row names used in BuildDefencesWindow.
    ShowRowUnlocked(TR->Find("Window/Rows/Mines"),
                    CampainDataScript::PlayerRecord().Upgrades._Mines.IsUnlocked);
    CampainUIScript::OpenWindow(TR->Child(0));
}

void AddMines_TrenchesWindowController::CloseWindow() {
    CampainUIScript::CloseWindow(TR->Child(0));
    CampainUIScript::ResetChoosedRegion();
}

// Both sliders give their base the same event, so a single press of OK confirms the two together.
AddTrenchesSliderScript::AddTrenchesSliderScript() : AmountSliderScript(kConfirmed) {}

void AddTrenchesSliderScript::OnCreate() {
    // The override hides the base's own set-up, so it has to be called explicitly.
    AmountSliderScript::OnCreate();
    This = this;
}

void AddTrenchesSliderScript::SetLimits() {
    // The limit is in hundredths and is the smaller of the room left and what the money buys. With
    // room for 40 and money for 25, the slider stops at 25.
    ChangeMaxAvaliableValue(TrenchesLimit(Fortified().Data(), CampainDataScript::PlayerRecord()));
}

void AddTrenchesSliderScript::WindowClosedConfirmed() {
    // A value of 0 is ignored by the rule, so a slider left at zero costs nothing.
    ChangeNumberOfTrenchesPointsByAdding(Fortified().Data(), CampainDataScript::PlayerRecord(), Value());
}

int AddTrenchesSliderScript::UnitCost() const {
    // The price is for one hundredth, not for a whole point: at a cost of 2, half a point comes to
    // 100.
    return CampainDataScript::PlayerRecord().Upgrades._Trenches.Cost001Point;
}

std::string AddTrenchesSliderScript::ValueText() const {
    return HundredthsText(Value());
}

AddMinesSliderScript::AddMinesSliderScript() : AmountSliderScript(kConfirmed) {}

void AddMinesSliderScript::SetLimits() {
    // Money plays no part here: the smaller of the region's room and the player's stock decides.
    ChangeMaxAvaliableValue(MinesLimit(Fortified().Data(), CampainDataScript::PlayerRecord()));
}

void AddMinesSliderScript::WindowClosedConfirmed() {
    ChangeNumberOfMinesByAdding(Fortified().Data(), CampainDataScript::PlayerRecord(), Value());
}

void OkButtonAddMinesAndTrenchesScript::Clicked() {
    // Must come first: the refreshes below are meant to show the amounts that the sliders apply in
    // answer to this event.
    Messenger<>::Broadcast(kConfirmed);
    Fortified().Refresh();
    InventoryTopPanelInfoScript::UpdateAllTexts();
    AddMines_TrenchesWindowController::CloseWindow();
}

void BuildDefencesPanel(Node& hud) {
    Node& panel = hud.Add("DefencesPanel");
    SidePanelBody(panel, MovingPanelScript::FromLeft, 3.05f, {3.9f, 5.1f});
    panel.Attach<Trenches_Mines_Marks_PanelScript>();
    BuildPanelRow(panel.Add("Trenches", {0, 1.45f}), "icons/trench");
    BuildPanelRow(panel.Add("Mines", {0, 0.1f}), "icons/mine");
    ui::Button<AddMines_TrenchesToRegionButtonScript>(
        panel.Add("AddButton"), {-0.1f, -1.4f},
        {.Size = {2.8f, 1.3f}, .Face = ui::Face::Go, .Icon = "ui/glyph/plus"});
}

void BuildDefencesWindow(Node& hud) {
    using Names = MainMenuTexts::RulesTexts::LabelsInfos;
    Node& root = hud.Add("DefencesWindow");
    root.Attach<AddMines_TrenchesWindowController>();
    RowsWindow window(root, CampainUITexts::DefencesTitle, 2, 1.9f);

    Node& trenches = window.AddRow("Trenches", Names::Trenches);
    AddRowIcon(trenches, "icons/trench");
    // Trench points are bought with money, so this row shows a price. Mines come out of a stock
    // the player already has, so theirs does not.
    AddSliderBody(trenches, Priced::Yes).Attach<AddTrenchesSliderScript>();

    Node& mines = window.AddRow("Mines", Names::Mines);
    AddRowIcon(mines, "icons/mine");
    AddSliderBody(mines, Priced::No).Attach<AddMinesSliderScript>();
    // Only the mines row can be locked, so only this row gets the notice.
    AddNeedUpgrade(mines);

    window.AddButtons<OkButtonAddMinesAndTrenchesScript>(AddMines_TrenchesWindowController::CloseWindow);
}

}  // namespace parapet
