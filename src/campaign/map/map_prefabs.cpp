/*
 * Registers the builders of everything the map makes by name: the regions and scenery of each
 * front, and the counters, labels and arrows that come and go on a region. Register only stores
 * the functions; the nodes are built when a prefab is made. Scripts later find several of the
 * parts by their child names or by child index, so names and order here are part of the contract
 * with them.
 */
#include "campaign/map/map_prefabs.hpp"

#include "campaign/hud/campaign_icons.hpp"
#include "campaign/map/atlas_scenery.hpp"
#include "campaign/map/crew_data.hpp"
#include "campaign/map/map_depths.hpp"
#include "campaign/map/map_layout.hpp"
#include "campaign/map/outlines.hpp"
#include "campaign/map/region.hpp"
#include "campaign/map/region_counters.hpp"
#include "campaign/orders/order_arrow.hpp"
#include "engine/graphics/label.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/input/layers.hpp"
#include "foundation/ui/theme.hpp"

namespace parapet {
namespace {

constexpr TextStyle kCount{.Face = Font::LabelBold, .Size = 0.62f, .Ink = ui::Paper};

// Shared by the chip and the number, so that the number sits on its chip.
constexpr Vec2 kValuePlace{0.25f, 0};
// Centre to corner. Rows of pointy-top hexagons lie one and a half radii apart, so a row height of
// 3.35625 gives 2.2375.
constexpr float kRegionRadius = kHexagonRowHeight * 2 / 3;

void BuildRegion(Node& region, Sprite hexagon) {
    region.Attach<SpriteRenderer>(hexagon);
    region.Attach<Collider>(Shape::Hexagon(kRegionRadius));
    region.Attach<RegionScript>();
    // The sibling index serves as the region's index in all its records, so regions must be added
    // in index order with nothing else before them.
    region.Add("CrewData").Attach<CrewDataScript>(region.SiblingIndex());
    // CrewDataScript finds this holder, the next one and "ForIntellegenceLabel" by name; renaming
    // one here means renaming it there.
    region.Add("TransitModeValues", {}, MapDepth::Counters);
    region.Add("CraftModeValues", {}, MapDepth::Counters);
    region.Add("ForIntellegenceLabel", {0, 0.2f}, MapDepth::Counters);
    region.Add("ForAlignment");
    region.Add("ForMarkLabel", {}, MapDepth::Mark);
}

// The hexagon with a little landscape engraved on it. This is for the eye alone: no rule knows of terrain.
std::vector<Sprite> HexagonFaces() {
    std::vector<Sprite> faces;
    // Meadow is listed three times out of eight, which gives it a larger share of the map.
    for (const std::string terrain :
         {"meadow", "wood", "fields", "meadow", "hills", "firs", "meadow", "village"}) {
        const Sprite::Layer layers[]{{Sprite::Load("campaign/hexagon")},
                                     {Sprite::Load("campaign/terrain/" + terrain)}};
        // Hexagon and landscape become one sprite, so a region needs a single renderer for its
        // face.
        faces.push_back(Sprite::Stack(layers));
    }
    return faces;
}

void BuildRegions(Node& root, Front front) {
    const std::vector<Sprite> faces = HexagonFaces();
    root.SetLayer(Layers::RegionColliders);
    for (const RegionPlace& place : MapLayout(front)) {
        // Maps noise from -1 up to 1 onto the list: 0.5 becomes 0.75, times 8 is 6, a meadow.
        // Noise of exactly 1 would give 8, and at() would throw.
        const int face = FloorToInt((NoiseAt(place.Position) + 1) / 2 * faces.size());
        // The count is taken before the child is added, so the names run from "0" and equal the
        // region's index.
        BuildRegion(root.Add(ToText(root.ChildCount()), place.Position, MapDepth::Region), faces.at(face));
    }
}

// Crew counters stand in two rows of three, in either mode.
Vec2 CellOf(CrewKind kind) {
    // The offsets are centred on the region. Kind 0 lands at (-1.09, 0.39), and kind 4, in the
    // middle of the second row, at (0, -0.39).
    constexpr Vec2 kPitch{1.09f, 0.78f};
    const int row = IndexOf(kind) / 3;
    return Vec2(IndexOf(kind) % 3 - 1, 0.5f - row) * kPitch;
}

// Used for both modes' counters, so they look alike. The label starts without text; the count is
// written later.
void AddGlyphAndValue(Node& cell, CrewKind kind) {
    cell.Add("Glyph", {-0.23f, 0}).SetLocalScale(0.6f).Attach<SpriteRenderer>(CrewGlyph(kind), ui::Paper);
    cell.Add("Value", kValuePlace).Attach<Label>(kCount);
}

void BuildCrewsCounters(Node& root) {
    root.Attach<SpriteRenderer>("campaign/crews_plate");
    root.Attach<CrewsCountersScript>();
    for (const CrewKind kind : kCrewKinds) {
        Node& cell = root.Add(std::string(NameOf(kind)), CellOf(kind) + Vec2(0, 0.04f));
        cell.Add("Chip", kValuePlace).Attach<SpriteRenderer>("campaign/count_chip");
        AddGlyphAndValue(cell, kind);
    }
}

// The production counter of a kind in Craft mode (CraftCounterScript), which the region's CrewDataScript
// writes.
void BuildCraftCounter(Node& root, CrewKind kind) {
    // The root places itself, because CrewDataScript gives only a parent when it makes the copy.
    // Each kind thus takes the same cell as in the crew counters.
    root.SetLocalPosition(CellOf(kind)).Attach<SpriteRenderer>("campaign/craft_plate");
    AddGlyphAndValue(root, kind);
}

// `y` sets the tag above or below the two rows of crew counters, which are centred 0.39 from the
// middle.
void BuildTag(Node& root, std::string_view glyph, float y) {
    root.SetLocalPosition(Vec2(0, y)).Attach<SpriteRenderer>("campaign/tag");
    root.Add("Glyph", {-0.47f, 0}).SetLocalScale(0.58f).Attach<SpriteRenderer>(glyph, Color::Hex(0x5a4b36));
    root.Add("Value", {0.27f, 0}).Attach<Label>(kCount.Sized(0.52f).In(ui::Ink));
}

void BuildArrow(Node& root, std::string_view sprite) {
    // The arrow is made under a holder that already lies at the counters' depth, so only the
    // difference is set: 0.00005 behind it, which comes to MapDepth::Arrows in the world.
    root.SetLocalPosition(Vec3(0, 0, MapDepth::Arrows - MapDepth::Counters)).Attach<ArrowScript>();
    root.Add("Sprite").SetLocalScale(1 / ArrowScript::kFullWidth).Attach<SpriteRenderer>(sprite);
}

}  // namespace

void MapPrefabs::Register() {
    // The builders run long after this loop has ended, so they must capture `front`, and `kind`
    // below, by value.
    for (const Front front : kFronts) {
        Prefabs::Register(std::string(Regions[front]), [front](Node& root) { BuildRegions(root, front); });
        Prefabs::Register(std::string(OtherCountries[front]),
                          [front](Node& root) { BuildOtherCountries(root, front); });
    }
    for (const CrewKind kind : kCrewKinds)
        Prefabs::Register(std::string(CraftCounters[kind]),
                          [kind](Node& root) { BuildCraftCounter(root, kind); });

    Prefabs::Register(IntellegenceLabel, [](Node& root) { root.Attach<SpriteRenderer>("campaign/unknown"); });
    // The frame of a mark (HexagonRectMarkScript), which the region tints in the mark's colour.
    Prefabs::Register(MarkLabel, [](Node& root) { root.Attach<SpriteRenderer>("campaign/mark_frame"); });
    // The three counters and the two arrows are made by CrewDataScript through these same names.
    Prefabs::Register(CrewsCounters, BuildCrewsCounters);
    Prefabs::Register(TrenchesCounter, [](Node& root) { BuildTag(root, "campaign/glyph/trench", 1.24f); });
    Prefabs::Register(MinesCounter, [](Node& root) { BuildTag(root, "campaign/glyph/mine", -1.2f); });
    Prefabs::Register(RedArrow, [](Node& root) { BuildArrow(root, "campaign/red_arrow"); });
    Prefabs::Register(BlueArrow, [](Node& root) { BuildArrow(root, "campaign/blue_arrow"); });
}

}  // namespace parapet
