/*
 * Draws the two rules pages that explain by picture: regions of the campaign map, and a stalemate
 * in battle. Each builder adds a title, composes its picture from nodes, and adds the text of the
 * rules. The campaign page fills two hexagons with counters and then points callouts at them, with
 * targets computed from the same constants that place the hexagons. The battle page composes its
 * scene in units of its own and shrinks it as a whole.
 */
#include "campaign/map/map_prefabs.hpp"
#include "campaign/map/region_counters.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "foundation/ui/kit.hpp"
#include "menu/rules/rules_pages.hpp"
#include "state/campaign_data.hpp"
#include "state/kind_art.hpp"

namespace parapet {
namespace {

using CampaignTexts = MainMenuTexts::RulesTexts::CampainRules;
using BattleTexts = MainMenuTexts::RulesTexts::BattleRules;

void AddPageTitle(Node& page, const Text& title) {
    ui::Caption(page.Add("Title"), {0, 7.2f}, {20, 1.7f}, ui::Title.Sized(1.2f), title);
    ui::Rule(page.Add("Rule"), {0, 6.2f}, 16);
}

// Returns the node because `BuildStalemate` goes on to change the renderer of its crews.
Node& AddPicture(Node& parent, std::string_view sprite, Vec2 position, Vec2 scale = {1, 1}) {
    Node& picture = parent.Add("Picture", position).SetLocalScale(scale);
    picture.Attach<SpriteRenderer>(sprite);
    return picture;
}

// ---- The campaign: a region in each of the map's two modes, with its figures explained.

constexpr float kRegionX = 3.3f;
constexpr float kRegionY = 1.3f;
constexpr float kRegionScale = 1.45f;

// These are the map's own counters, so that the picture cannot fall behind the game.
void AddBattleModeCounters(Node& region) {
    constexpr CrewCounts kCrews{2, 1, 1, 0, 1, 1};
    // The templates belong to the map, so they must be registered before this page is built.
    Prefabs::Make(MapPrefabs::CrewsCounters, &region).Get<CrewsCountersScript>().ChangeValues(kCrews, 0);
    SetCounterText(Prefabs::Make(MapPrefabs::TrenchesCounter, &region), "0.35");
    SetCounterText(Prefabs::Make(MapPrefabs::MinesCounter, &region), "20");
}

void AddCraftModeCounters(Node& region) {
    // Sample orders, looked up by kind. A kind with a zero gets its counter like the rest.
    constexpr CrewCounts kOrdered{3, 1, 0, 2, 1, 0};
    for (CrewKind kind : kCrewKinds)
        SetCounterText(Prefabs::Make(MapPrefabs::CraftCounters[kind], &region), ToText(kOrdered[kind]));
}

// The counters become children of the returned node and so take on its scale: an offset of 1
// inside the region is 1.45 on the page.
Node& AddRegion(Node& group, float x, const char* titleName, const Text& title) {
    ui::Caption(group.Add(titleName), {x, 5.2f}, {6.4f, 1}, ui::Heading.Sized(0.66f), title);
    Node& region = group.Add("Region", {x, kRegionY}).SetLocalScale(kRegionScale);
    region.Attach<SpriteRenderer>("campaign/hexagon", CampainDataScript::BritianRegionColor);
    return region;
}

// A note in the margin, with a line to the place at `target` that it explains.
void AddCallout(Node& notes, const char* name, const Text& text, Vec2 target) {
    constexpr float kMargin = 6.7f;
    constexpr Vec2 kBox{5.8f, 3.4f};
    // The sign of the target picks the margin, and a target at exactly 0 goes to the right.
    const float side = target.x < 0 ? -1 : 1;
    const TextStyle style = ui::Body.Sized(0.58f);
    // The box starts 0.2 beyond the margin, so its centre lies at 6.7 + 0.2 + 2.9 = 9.8. The text
    // is aligned towards the picture: to the right on the left side, and the reverse.
    ui::Caption(notes.Add(name), {side * (kMargin + 0.2f + kBox.x / 2), target.y}, kBox,
                side < 0 ? style.Right() : style.Left(), text);
    // The line runs from the margin to the target: its centre is their mean and its length their
    // distance. For a target at x = -4.53 the centre is (-6.7 - 4.53) / 2, about -5.62, and the
    // length 6.7 - 4.53 = 2.17. Targets must lie inside the margin, or the length turns negative.
    notes.Add("Line", {(side * kMargin + target.x) / 2, target.y})
        .Attach<SpriteRenderer>("ui/solid", ui::Danger)
        .SetSize({kMargin - side * target.x, 0.05f});
    ui::Icon(notes.Add("Dot"), target, "menu/dot", 0.22f, ui::Danger);
}

// ---- The battle: every man in a trench and no tank in sight, so the clock runs.

void BuildStalemate(Node& scene) {
    constexpr float kGroundBottom = -7.2f;
    constexpr float kHorizon = 3.3f;
    AddPicture(scene, "field/sky0", {0, kHorizon});
    AddPicture(scene, "field/hill0", {-3.8f, kHorizon});
    AddPicture(scene, "field/hill1", {5.9f, kHorizon});
    for (float x : {-8.f, 8.f})
        AddPicture(scene, "field/wood", {x, kHorizon});
    for (float x : {-13.f, -4.5f, 11.5f})
        AddPicture(scene, "field/tree0", {x, kHorizon});
    AddPicture(scene, "field/ground0", {-16, kGroundBottom});
    AddPicture(scene, "field/ground1", {0, kGroundBottom});

    for (Side side : kSides) {
        const auto facing = static_cast<float>(Direction(side));
        // One set of offsets serves both sides. Where `facing` is 1 the position stands at x =
        // -9.5 as drawn; where it is -1 it stands at 9.5, and the negative scale mirrors
        // everything in it.
        Node& position =
            scene.Add("Position", {-9.5f * facing, kGroundBottom + 5.25f}).SetLocalScale({facing, 1});
        AddPicture(position, "field/trench", {});
        AddPicture(position, "field/wire", {2.7f, 5.05f});
        float y = 3.1f;
        for (CrewKind kind : {CrewKind::Rifleman, CrewKind::Officer, CrewKind::Machinegun}) {
            // Only what shows above the parapet.
            AddPicture(position, IconOf(CountryOf(Front::West, side), kind), {0.3f, y}, {1.9f, 1.9f})
                .Get<SpriteRenderer>()
                .SetFillFrom(SpriteRenderer::FillFrom::Top)
                .SetFill(0.62f);
            // Puts the three men one below another, at 3.1, -0.2 and -3.5.
            y -= 3.3f;
        }
    }

    Node& clock = scene.Add("Clock", {0, 5.4f});
    ui::Panel(clock, {5.6f, 2.8f}, ui::PanelStyle::Dark);
    ui::Icon(clock.Add("Icon"), {-1.3f, 0}, "menu/endless_battle", 1.9f);
    ui::Caption(clock.Add("Text"), {1, 0}, {2.6f, 2.4f}, ui::NumberLight.Sized(1.8f), "30");

    // The parts share one centre, and the tank's size of 4.4 keeps it within the disc's 5.4 and
    // the sign's 6.
    Node& noTank = scene.Add("NoTank", {0, -1.9f});
    ui::Icon(noTank.Add("Disc"), {}, "menu/dot", 5.4f, ui::Paper.WithAlpha(0.9f));
    ui::Icon(noTank.Add("Tank"), {}, IconOf(Country::Britian, CrewKind::Tank), 4.4f);
    ui::Icon(noTank.Add("Sign"), {}, "menu/forbidden", 6);

    Node& frame = scene.Add("Frame", {0, 0.2f});
    frame.Attach<SpriteRenderer>("menu/picture_frame").SetSize({32.3f, 15.1f});
}

}  // namespace

// The page's labels are those that CampainRulesTexts holds, each showing the text of its role.
void BuildCampaignRulesPage(Node& page) {
    AddPageTitle(page, CampaignTexts::Title);
    Node& group = page.Add("HexagonsAndDescriptions");

    AddBattleModeCounters(AddRegion(group, -kRegionX, "TitleBattleMode", CampaignTexts::TitleBattleMode));
    AddCraftModeCounters(AddRegion(group, kRegionX, "TitleCraftMode", CampaignTexts::TitleCraftMode));

    Node& notes = group.Add("Descritions");
    constexpr float kTagY = 1.22f;
    // The notes hang on the group and not on a region, so offsets measured inside a hexagon are
    // multiplied by its scale here. This gives -3.3 - 0.85 * 1.45, about -4.53, and for the plate
    // 3.3 + 1.66 * 1.45, about 5.71.
    const float tagEnd = -kRegionX - 0.85f * kRegionScale;
    const float plateEnd = kRegionX + 1.66f * kRegionScale;
    AddCallout(notes, "Trenches", CampaignTexts::Trenches, {tagEnd, kRegionY + kTagY * kRegionScale});
    // `plateEnd` is worked out for the right region; negated it fits the left one, since the two
    // stand at equal distances from the middle.
    AddCallout(notes, "Crews", CampaignTexts::NumberOfCrews, {-plateEnd, kRegionY});
    AddCallout(notes, "Mines", CampaignTexts::Mines, {tagEnd, kRegionY - kTagY * kRegionScale});
    AddCallout(notes, "Crafts", CampaignTexts::NumberOfProducingCrews, {plateEnd, kRegionY});

    ui::Panel(page.Add("Box", {0, -4.8f}), {24, 4.8f}, ui::PanelStyle::Inset);
    // Shares the panel's centre and is smaller by 1.6 and 0.5, which leaves a margin of 0.8 at the
    // sides and 0.25 above and below.
    ui::Caption(page.Add("Rules"), {0, -4.8f}, {22.4f, 4.3f}, ui::Body.Sized(0.74f).Left(),
                CampaignTexts::Rules);
}

// The page's labels are those that BattleRulesTexts holds: the title and the rules.
void BuildBattleRulesPage(Node& page) {
    AddPageTitle(page, BattleTexts::Title);
    // At 0.65 the frame of 32.3 by 15.1 comes out at about 21 by 9.8, as wide as the box of the
    // rules below it. A change to the scale or to the frame needs the other checked.
    BuildStalemate(page.Add("Illustration", {0, 0.6f}).SetLocalScale(0.65f));
    ui::Caption(page.Add("Rules"), {0, -5.8f}, {21, 2.7f}, ui::Body.Sized(0.74f).Left(), BattleTexts::Rules);
}

}  // namespace parapet
