/*
 * Runs the window in which the selected region orders crews. Opening it shows what each kind
 * allows and then caps the sliders; releasing a slider caps them again, because the kinds share
 * one purse. Ok broadcasts an event, and each slider answers it by ordering its own value into
 * CurrentRegion. CurrentRegion must therefore be set before the window opens, which the "+" button
 * checks.
 */
#include "campaign/production/craft_window.hpp"

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/crews_panel.hpp"
#include "campaign/hud/window_parts.hpp"
#include "campaign/map/region.hpp"
#include "campaign/production/build_centre_window.hpp"
#include "campaign/production/production_rules.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/texts/campain_ui_texts.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

constexpr auto kConfirmed = GameEvent::for_craft_sliders_CRAFT_WINDOW_CLOSED_CONFIRMED;
constexpr float kAddButtonSide = 1.9f;

void BuildRow(Node& row, CrewKind kind) {
    // The kind's name moves up to make room for the number that the region has (NumbersOfCrewsInRegionTexts).
    row.Find("Name").Move({0, 0.28f});
    ui::Caption(row.Add("InRegion"), {-4.8f, -0.38f}, {3.9f, 0.7f}, ui::Small.In(ui::Faded).Left());
    AddSliderBody(row, Priced::Yes).Attach<SliderCraftScript>(kind);
    AddNeedUpgrade(row);
    ui::Button<CraftWindowBuildCrewButtonScript>(row.Add("Build"), RowsWindow::kControlPlace,
                                                 {.Size = {5, 1.2f}, .Caption = CampainUITexts::BuildButton},
                                                 kind);
}

}  // namespace

SliderCraftScript::SliderCraftScript(CrewKind kind) : AmountSliderScript(kConfirmed), kind_(kind) {}

void SliderCraftScript::WindowClosedConfirmed() {
    // OrderCrews cuts the count to what the money still buys, so sliders that answer one after
    // another cannot overspend together.
    OrderCrews(CraftControllerScript::CurrentRegion->Data(), CampainDataScript::PlayerRecord(), kind_, Value());
}

void SliderCraftScript::Released() {
    CraftControllerScript::CalculateAndSetLimitValues();
}

int SliderCraftScript::UnitCost() const {
    // Read afresh from the record, so it is the price that ProductionLimit and OrderCrews also
    // use.
    return CampainDataScript::PlayerRecord().Upgrades.Crew(kind_).Cost;
}

void CraftControllerScript::OnCreate() {
    TR = Self();
    CollectSliders(Self(), _SliderCraftScript);
}

void CraftControllerScript::ActivateCraftWindow() {
    // The controller sits on the root, and the window that opens and closes is the root's first
    // child.
    CampainUIScript::OpenWindow(TR->Child(0));
    ShowRows();
}

void CraftControllerScript::CraftWindowDeactivated(bool isOKbuttonPressed) {
    // The orders are booked before the region is refreshed and deselected, since the sliders write
    // to CurrentRegion. Without Ok nothing is broadcast, so nothing is ordered.
    if (isOKbuttonPressed)
        Messenger<>::Broadcast(kConfirmed, MessengerMode::DONT_REQUIRE_LISTENER);
    CurrentRegion->Refresh();
    CampainUIScript::ResetChoosedRegion();
    CampainUIScript::CloseWindow(TR->Child(0));
}

void CraftControllerScript::ShowRows() {
    const RegionData& region = CurrentRegion->Data();
    for (const CrewKind kind : kCrewKinds) {
        // Rows are found by position, so BuildCraftWindow has to add them in the order of
        // kCrewKinds.
        Node& row = TR->Find("Window/Rows").Child(IndexOf(kind));
        const bool isUnlocked = CampainDataScript::PlayerRecord().Upgrades.IsUnlocked(kind);
        // BuildCenter fills this number with the region's capacity, so above zero it means that a
        // centre stands.
        const bool hasCentre = region.PotencialProducedCrews[kind] > 0;
        // Exactly one of the three is active: a locked kind shows the notice even where a centre
        // stands, and an unlocked one shows Build or the slider.
        row.Find("NeedUpgrade").SetActive(!isUnlocked);
        row.Find("Build").SetActive(isUnlocked && !hasCentre);
        row.Find("Slider").SetActive(isUnlocked && hasCentre);
        row.Find("InRegion").Get<Label>().SetText(CampainUITexts::InRegion() + ToText(region.CrewData[kind]));
    }
    CalculateAndSetLimitValues();
}

void CraftControllerScript::CalculateAndSetLimitValues() {
    // A centre may just have taken money that the sliders held, so each limit can lower the value before the
    // next.
    for (const CrewKind kind : kCrewKinds) {
        // With prices of 100 and sliders at 6 and 4, a centre for 500 cuts 1000 to 500. The first
        // limit is (500 - 400) / 100 = 1, so that slider drops to 1. Read again, the values leave
        // 400 for the second, which keeps its 4. Values read once would still count 600 for the
        // first.
        _SliderCraftScript[kind]->ChangeMaxAvaliableValue(ProductionLimit(
            CurrentRegion->Data(), CampainDataScript::PlayerRecord(), ValuesOf(_SliderCraftScript), kind));
    }
}

void CraftWindowBuildCrewButtonScript::Clicked() {
    CraftMode_WindowBuildPotencialCrewScript::Open(kind_);
}

void CraftMode_AddNewCrewsButtonScript::SetActive(bool isActive) {
    RegionCrewsInfoPanelScript::This->Self().Find("AddCrewsHolder/AddCrewsButton").SetActive(isActive);
}

void CraftMode_AddNewCrewsButtonScript::OnEnable() {
    UniqueMapButton::OnEnable();
    Messenger<float>::Listen(RegionCrewsInfoPanelScript::kName, this,
                             &CraftMode_AddNewCrewsButtonScript::FollowPanel);
    FollowPanel(0);
}

void CraftMode_AddNewCrewsButtonScript::FollowPanel(float openness) {
    // At openness 0 the button stands at x = 0.95 and at 1 it stands at -0.95, a shift of exactly
    // one button side.
    Self().SetLocalPosition(Vec2((0.5f - openness) * kAddButtonSide, 0));
}

void CraftMode_AddNewCrewsButtonScript::Clicked() {
    // The window reads CurrentRegion without a check of its own, so a tap with no region selected
    // is ignored.
    if (CraftControllerScript::CurrentRegion)
        CraftControllerScript::ActivateCraftWindow();
}

void BuildAddCrewsButton(Node& holder) {
    ui::Button<CraftMode_AddNewCrewsButtonScript>(holder.Add("AddCrewsButton").SetActive(false), {},
                                                  ui::Square("ui/glyph/plus", ui::Face::Go, kAddButtonSide));
}

void BuildCraftWindow(Node& hud) {
    Node& root = hud.Add("CraftWindow");
    root.Attach<CraftControllerScript>();
    RowsWindow window(root, CampainUITexts::CraftTitle, kCrewKinds.size(), 1.65f);
    for (const CrewKind kind : kCrewKinds)
        BuildRow(window.AddRow(kind), kind);
    window.AddButtons<CraftWindowOkButtonScript>([] { CraftControllerScript::CraftWindowDeactivated(false); });
}

}  // namespace parapet
