/*
 * Paints the scenery around the regions and the line between the two sides. BuildOtherCountries
 * gets the page and its two meshes from SceneryOf, which paints them on the first call for a front
 * and keeps them; it then adds nodes for peaks, ornaments, names and towns, which are sprites and
 * labels. Ground lies behind the regions and Overprint in front of them. BuildFrontLine keeps
 * nothing: it paints a new mesh from the owners at the time of the call.
 */
#include "campaign/map/atlas_scenery.hpp"

#include <optional>

#include "campaign/map/atlas_mesh.hpp"
#include "campaign/map/atlas_page.hpp"
#include "campaign/map/map_depths.hpp"
#include "campaign/map/map_layout.hpp"
#include "engine/graphics/label.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "foundation/ui/theme.hpp"

namespace parapet {
namespace {

constexpr Color kLand = Color::Hex(0xe2d7b6);
constexpr Color kCoastInk = Color::Hex(0x4a3f2e);
constexpr Color kWaterLine = Color::Hex(0x6f8f98, 0.6f);
constexpr Color kRiver = Color::Hex(0x3f7396, 0.85f);
constexpr Color kFrontLine = Color::Hex(0x9c2f26);
constexpr Color kGraticule = Color::Hex(0x3c4a4c, 0.28f);

constexpr TextStyle kCountryName{.Face = Font::Title, .Ink = Color::Hex(0x4a3f2e, 0.9f)};
constexpr TextStyle kSeaName{.Face = Font::Italic, .Ink = Color::Hex(0x35525c)};
constexpr TextStyle kTownName{.Face = Font::Title, .Size = 0.64f, .Ink = Color::Hex(0x1f1b16, 0.85f)};

// The shallows, from the open sea inwards: how far each reaches from the coast, and its colour.
constexpr AtlasMesh::Edge kShallows[]{
    {2.3f, Color::Hex(0xb0c5c8)}, {1.3f, Color::Hex(0xb9cccc)}, {0.6f, Color::Hex(0xc5d5d1)}};

// What is worked out once for a front and kept.
struct Scenery {
    AtlasPage Page;
    std::shared_ptr<AtlasMesh> Ground = std::make_shared<AtlasMesh>();
    // In front of the regions.
    std::shared_ptr<AtlasMesh> Overprint = std::make_shared<AtlasMesh>();
};

// Each ring of lines goes down before its water, which hides the lines where two coasts come close.
void PaintShallows(AtlasMesh& mesh, const AtlasPage& page) {
    constexpr float kLineWidth = 0.1f;
    // The shores are smoothed more than the coasts that PaintLand draws, so the two outlines do
    // not coincide. Starting the water one unit inland closes the gaps between them, and the land
    // painted later covers the excess.
    constexpr float kUnderTheCoast = -1;
    std::vector<Outline> shores;
    for (const AtlasPage::Land& land : page.Lands)
        shores.push_back(Outline::Around(land.Outline).Roughened(4).Smoothed().Smoothed());

    // The widest band comes first. It covers everything from the coast out to 2.3, so the bands to
    // 1.3 and 0.6 must be laid over it.
    for (const AtlasMesh::Edge& shallows : kShallows) {
        for (const Outline& shore : shores)
            mesh.Band(shore, {shallows.Offset, kWaterLine},
                      {shallows.Offset + kLineWidth, kWaterLine.WithAlpha(0)});
        for (const Outline& shore : shores)
            mesh.Band(shore, {kUnderTheCoast, shallows.Fill}, shallows);
    }
}

// The order matters: a flat fill, then the edge colour fading out 0.55 inland, then the ink line
// over both. The fill is the common land colour moved 24% towards the land's own.
void PaintLand(AtlasMesh& mesh, const AtlasPage::Land& land) {
    const Outline coast = Outline::Around(land.Outline).Roughened(1.6f).Smoothed();
    const Color fill = Lerp(kLand, land.Edge, 0.24f);
    mesh.Fill(coast, fill);
    mesh.Band(coast, {-0.55f, land.Edge.WithAlpha(0)}, {0, land.Edge});
    mesh.Stroke(coast, 0.05f, kCoastInk);
}

// Meridians and parallels, about a pole far above the sheet.
void PaintGraticule(AtlasMesh& mesh, const Rect& sheet) {
    constexpr float kPoleDistance = 520;
    constexpr float kParallelStep = 24;
    constexpr float kMeridianStep = 2.8f;  // Degrees.
    constexpr int kLinesEachWay = 6;
    // The middle meridian points straight down from here, so crossing(0, 0) is the sheet's centre.
    // Neighbouring meridians are about 25 units apart there (520 times 2.8 degrees in radians),
    // close to the 24 between parallels.
    const Vec2 pole = sheet.Centre() + Vec2(0, kPoleDistance);
    const auto crossing = [&](int meridian, int parallel) {
        return pole + Direction(-90 + meridian * kMeridianStep) * (kPoleDistance + parallel * kParallelStep);
    };

    for (int line = -kLinesEachWay; line <= kLinesEachWay; ++line) {
        Outline meridian;
        Outline parallel;
        // One pass builds a meridian and a parallel by swapping the arguments. Each has 13 points,
        // so a parallel's arc is drawn as 12 straight pieces.
        for (int step = -kLinesEachWay; step <= kLinesEachWay; ++step) {
            meridian.Points.push_back(crossing(line, step));
            parallel.Points.push_back(crossing(step, line));
        }
        mesh.Stroke(meridian, 0.03f, kGraticule);
        mesh.Stroke(parallel, 0.03f, kGraticule);
    }
}

// A paper margin with the chequered line that printed maps have.
void PaintMargin(AtlasMesh& mesh, const Rect& sheet) {
    constexpr float kMargin = 1.1f;
    constexpr float kChequerWidth = 0.3f;
    // An odd number: paper goes on chequers 1, 3 and so on up to 39, which leaves ink on 0 and 40,
    // at both ends of each side.
    constexpr int kChequersEachSide = 41;
    // Counter-clockwise from the lower left, with the first corner repeated to close the loop. The
    // sheet's inside is thus on the left of each side, which is why `band` negates its insets.
    const Vec2 corners[]{
        sheet.Min, {sheet.Max.x, sheet.Min.y}, sheet.Max, {sheet.Min.x, sheet.Max.y}, sheet.Min};
    const auto band = [&mesh](Vec2 from, Vec2 to, float inset, float width, Color color) {
        mesh.Band(Outline{{from, to}}, {-inset - width, color}, {-inset, color});
    };

    for (int side = 0; side < 4; ++side) {
        const auto along = [&](int step) {
            return Lerp(corners[side], corners[side + 1], 1.f * step / kChequersEachSide);
        };
        band(corners[side], corners[side + 1], kMargin - 0.1f, kChequerWidth + 0.2f, kCoastInk);
        for (int step = 1; step < kChequersEachSide; step += 2)
            band(along(step), along(step + 1), kMargin, kChequerWidth, ui::Paper);
    }
    // A second loop, after all four sides are inked: each ink band runs from corner to corner of
    // the sheet, and its ends would otherwise show across the margins of the adjoining sides.
    for (int side = 0; side < 4; ++side)
        band(corners[side], corners[side + 1], 0, kMargin - 0.1f, ui::Paper);
}

// An entry is filled once and not replaced, so the returned reference stays valid for the rest of
// the run.
const Scenery& SceneryOf(Front front) {
    static ByFront<std::optional<Scenery>> sceneries;
    if (sceneries[front])
        return *sceneries[front];

    // The page is read before the entry is filled. If reading throws, the entry stays empty and
    // the next call tries again.
    Scenery& scenery = sceneries[front].emplace(Scenery{AtlasPage::Read(front)});
    // The shallows of all lands go down before any land, because they reach under the coasts and
    // could otherwise cover a neighbour. The graticule crosses both sea and land.
    PaintShallows(*scenery.Ground, scenery.Page);
    for (const AtlasPage::Land& land : scenery.Page.Lands)
        PaintLand(*scenery.Ground, land);
    PaintGraticule(*scenery.Ground, scenery.Page.Sheet);
    for (const AtlasPage::Line& river : scenery.Page.Rivers)
        scenery.Overprint->Stroke(Outline{river}.Roughened(2).Smoothed().Smoothed(), 0.1f, kRiver);
    // After the rivers, so that the margin hides any river that runs into it.
    PaintMargin(*scenery.Overprint, scenery.Page.Sheet);
    return scenery;
}

void AddRange(Node& parent, const AtlasPage::Line& ridge) {
    constexpr float kPeakSpacing = 1.8f;
    const Outline peaks = Outline{ridge}.Roughened(kPeakSpacing);
    for (const Vec2& point : peaks.Points) {
        // The depth below is taken from the shifted foot, not from the ridge. Feet at y 60 and y
        // 50 get -0.14 and -0.15, so the southern peak is the nearer one.
        const Vec2 foot = point + Vec2(0, 1.1f * NoiseAt(point));
        // Peaks further south stand in front.
        Node& peak = parent.Add("Peak", foot, foot.y * 0.001f - 0.2f);
        peak.SetLocalScale(1.15f + 0.3f * NoiseAt(foot));
        peak.Attach<SpriteRenderer>("campaign/atlas/mountain");
    }
}

const std::string& WordingOf(const AtlasPage::Name& name) {
    return name.Wordings[Language::SelectedLanguageIndex];
}

// Nodes are named in English whatever language is selected; only the label uses the selected
// wording, which is looked up when the node is built.
void AddNames(Node& parent, const std::vector<AtlasPage::Name>& names, const TextStyle& style) {
    for (const AtlasPage::Name& name : names) {
        Node& node = parent.Add(name.Wordings[Language::English], name.Position).SetLocalAngle(name.Angle);
        node.Attach<Label>(style.Sized(name.Size), Vec2(), WordingOf(name));
    }
}

// The name stands just above the town's position and the dot below it.
void AddTown(Node& parent, const AtlasPage::Name& name) {
    Node& town = parent.Add(name.Wordings[Language::English], name.Position);
    town.Add("Name", {0, 0.12f}).Attach<Label>(kTownName, Vec2(), WordingOf(name));
    town.Add("Dot", {0, -0.45f}).Attach<SpriteRenderer>("campaign/atlas/town");
}

}  // namespace

// `regions` must be indexed as the front's layout is, since one index is used for both and is not
// checked.
void BuildFrontLine(Node& root, Front front, const RegionMap& regions) {
    // Half a hexagon's edge, as a share of the way to its neighbour; a little more closes the corners.
    constexpr float kHalfEdge = 0.297f;
    const std::vector<RegionPlace>& places = MapLayout(front);
    const auto line = std::make_shared<AtlasMesh>();
    for (int index = 0; index < std::ssize(regions); ++index) {
        for (const int neighbour : places[index].Neighbours) {
            // Neighbours list each other, so each pair turns up twice; taking only the higher
            // index draws its edge once.
            if (neighbour < index || regions[neighbour].Owner() == regions[index].Owner())
                continue;
            const Vec2 way = places[neighbour].Position - places[index].Position;
            const Vec2 middle = places[index].Position + way / 2.f;
            // The way turned by a quarter, which runs along the shared edge. For a neighbour
            // 3.8625 to the right the line reaches 1.147 up and down from the middle, a little
            // past the half edge of about 1.115.
            const Vec2 along = Vec2(-way.y, way.x) * kHalfEdge;
            line->Stroke(Outline{{middle - along, middle + along}}, 0.13f, kFrontLine);
        }
    }
    root.SetZ(MapDepth::River).Attach<AtlasMeshRenderer>(line);
}

void BuildOtherCountries(Node& root, Front front) {
    // The meshes are shared with the kept scenery, so building the page again makes new nodes but
    // paints nothing anew.
    const Scenery& scenery = SceneryOf(front);
    const AtlasPage& page = scenery.Page;

    // Never seen: it only tells the camera how far it may go.
    Node& sheet = root.Add("Sheet", page.Sheet.Centre(), MapDepth::Page);
    // The sheet has to stay the first child of `root`, where the header promises the sprite that
    // spans it.
    sheet.Attach<SpriteRenderer>("ui/solid", kSeaColor.WithAlpha(0)).SetSize(page.Sheet.Size());
    root.Add("Ground", {}, MapDepth::Page).Attach<AtlasMeshRenderer>(scenery.Ground);

    Node& ornaments = root.Add("Ornaments", {}, MapDepth::Page);
    for (const AtlasPage::Line& ridge : page.Ranges)
        AddRange(ornaments, ridge);
    for (const AtlasPage::Ornament& ornament : page.Ornaments)
        ornaments.Add("Ornament", ornament.Position)
            .SetLocalScale(1.2f)
            .Attach<SpriteRenderer>(ornament.Sprite);

    // Half the page's depth: nearer than the ground and the peaks, yet still behind the regions.
    Node& names = root.Add("Names", {}, MapDepth::Page / 2);
    AddNames(names, page.Countries, kCountryName);
    AddNames(names, page.Seas, kSeaName);

    root.Add("Overprint", {}, MapDepth::River).Attach<AtlasMeshRenderer>(scenery.Overprint);
    Node& towns = root.Add("Towns", {}, MapDepth::Town);
    for (const AtlasPage::Name& town : page.Towns)
        AddTown(towns, town);
}

}  // namespace parapet
