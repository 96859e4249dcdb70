/*
 * Builds the crews panel with a row for each crew kind, and fills the rows whenever it is opened.
 * OpenPanel writes each count as text and hands it to the row's ScaleScript, which moves the gauge
 * from its present fill to the new one over a short time. Rows are found by their index, so they
 * have to be added in the order of the kinds.
 */
#include "campaign/hud/crews_panel.hpp"

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/moving_panel.hpp"
#include "campaign/hud/window_parts.hpp"
#include "campaign/map/region_data.hpp"
#include "campaign/production/craft_window.hpp"

namespace parapet {
namespace {

constexpr Vec2 kSize{3.9f, 10.6f};
constexpr float kRowPitch = 1.62f;
constexpr float kGaugeTime = 0.25f;

void BuildRow(Node& row, CrewKind kind) {
    constexpr Vec2 kGaugeSize{1.4f, 0.14f};
    constexpr Vec2 kGaugePlace{0.95f, -0.5f};
    AddCrewPicture(row, {-0.75f, 0}, kind);
    ui::Caption(row.Add("Value"), {0.95f, 0.1f}, {1.6f, 1.1f}, ui::Number.Sized(0.95f));
    // The groove has the gauge's size and place, and shows the part that is not filled.
    row.Add("Groove", kGaugePlace)
        .Attach<SpriteRenderer>("ui/solid", ui::Faded.WithAlpha(0.3f))
        .SetSize(kGaugeSize);
    Node& gauge = row.Add("Gauge", kGaugePlace);
    gauge.Attach<SpriteRenderer>("ui/solid", ui::Go)
        .SetSize(kGaugeSize)
        .SetFillFrom(SpriteRenderer::FillFrom::Left)
        .SetFill(0);
    // The gauge needs its kind to look up the capacity that counts as full.
    gauge.Attach<ScaleScript>(kind);
}

}  // namespace

void RegionCrewsInfoPanelScript::OpenPanel(const CrewCounts& crewData) {
    for (const CrewKind kind : kCrewKinds) {
        Node& row = This->Self().Find("Rows").Child(IndexOf(kind));
        // Three crews on order read "+3" in Craft mode, while three present ones read "3" in
        // Battle mode. A zero has no sign in either.
        const bool isGain = CampainUIScript::IsCraftMode() && crewData[kind] > 0;
        row.Find("Value").Get<Label>().SetText((isGain ? "+" : "") + ToText(crewData[kind]));
        row.Find("Gauge").Get<ScaleScript>().ChangeScale(crewData[kind], kGaugeTime);
    }
    This->Self().Get<MovingPanelScript>().OpenPanel();
}

void RegionCrewsInfoPanelScript::ClosePanel() {
    This->Self().Get<MovingPanelScript>().ClosePanel();
}

void ScaleScript::ChangeScale(float finalValue, float time) {
    // A growth still running would go on writing to the same bar. The new one starts from wherever
    // the old one had got to.
    StopAllRoutines();
    // The count arrives as a float, so the division keeps its fraction: 5 crews at a capacity of
    // 20 would fill 0.25.
    StartRoutine(Grow(finalValue / RegionCapacity(kind_), time));
}

Routine ScaleScript::Grow(float fill, float time) {
    SpriteRenderer& bar = Self().Get<SpriteRenderer>();
    const float start = bar.Fill();
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        bar.SetFill(Lerp(start, fill, elapsed / time));
        co_await NextFrame{};
    }
    // The loop ends without drawing the final fill, so it is set here exactly. With a time of 0
    // the bar jumps straight to it.
    bar.SetFill(fill);
}

void BuildCrewsPanel(Node& hud) {
    Node& panel = hud.Add(RegionCrewsInfoPanelScript::kName);
    // First, so that it slides away beneath the paper.
    BuildAddCrewsButton(panel.Add("AddCrewsHolder", {-kSize.x / 2, 0}));
    SidePanelBody(panel, MovingPanelScript::FromRight, 0.3f, kSize);
    panel.Attach<RegionCrewsInfoPanelScript>();

    Node& rows = panel.Add("Rows");
    // An offset of 2.5 centres six rows: index 0 stands at 4.05 and index 5 at -4.05.
    for (const CrewKind kind : kCrewKinds)
        BuildRow(rows.Add(std::string(NameOf(kind)), {0, (2.5f - IndexOf(kind)) * kRowPitch}), kind);
}

}  // namespace parapet
