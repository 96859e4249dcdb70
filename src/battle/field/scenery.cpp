/*
 * Builds the scenery of a battle out of prefabs whose width is read from the marker nodes at their
 * two ends. LoadAndSetFieldPrefabs lays the ground first, because the ends of its first and last
 * part give the stretch that hills, wood and trees must fill. Each of those rows then grows from
 * left to right until it has reached the far end. LoadAndSetSkyPrefabs works the same way with a
 * ground end handed to it, so it can only follow once the ground is laid.
 */
#include "battle/field/scenery.hpp"

#include "battle/field/field_paths.hpp"
#include "battle/world.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/scene/prefabs.hpp"

namespace parapet {
namespace {

using namespace field_paths;

// Bounds the loops over hills and sky, so that pieces which gain too little ground cannot keep
// them running.
constexpr int kMostExtraPieces = 100;

Vec3 LeftEnd(const Node& piece) {
    return piece.Find(kLeftMarker).Position();
}

Vec3 RightEnd(const Node& piece) {
    return piece.Find(kRightMarker).Position();
}

// Mirroring a piece swaps its markers, so the plain difference may be negative. The absolute value
// keeps the width right for either facing.
float WidthOf(const Node& piece) {
    return std::abs(RightEnd(piece).x - LeftEnd(piece).x);
}

Node& MakeAnyOf(const char* stem, int variants, Node& parent) {
    return Prefabs::Make(stem + ToText(Random::Range(0, variants)), &parent);
}

void MirrorByChance(Node& piece) {
    if (Random::Range(0, 2) == 0)
        piece.SetLocalScale(piece.LocalScale() * Vec2{-1, 1});
}

// With a view 10 wide to either side and 2 parts of 8, the stretch is 20 / 16 = 1.25, each part
// becomes 10 wide, and they start at -10 and 0. `parts` must not be zero; the caller sees to that.
void LayGround(Node& field, Node& bumps, int parts, float halfView) {
    // A short field is stretched until it fills the view.
    const float stretch = std::max(1.f, 2 * halfView / (world::kGroundPartSize.x * parts));
    const float width = world::kGroundPartSize.x * stretch;
    for (int index = 0; index < parts; ++index) {
        Node& part =
            Prefabs::Make(kGroundPart, &field).SetLocalScale({stretch, 1}).SetX(width * index - halfView);
        Node& edge = Prefabs::Make(kBumps, &bumps).SetLocalScale({stretch, 1});
        // The scale is set before this, so that WidthOf measures the stretched bumps.
        edge.SetPosition(Vec3{part.Position().x + WidthOf(edge) / 2, RightEnd(part).y, part.Position().z});
        // Multiplies the scale that is already set, so the stretch survives the mirroring.
        MirrorByChance(edge);
    }
}

// The step is drawn from the new hill's own width: after a hill at 3, one that is 4 wide with a
// factor of 1.5 stands at 9. Hills may therefore overlap or leave gaps.
void RaiseHills(Node& hills, float from, Vec2 to) {
    Node* last = &MakeAnyOf(kHillStem, kHillVariants, hills).SetPosition(Vec2{from, to.y});
    MirrorByChance(*last);
    for (int extra = 0; RightEnd(*last).x < to.x; ++extra) {
        if (extra == kMostExtraPieces) {
            Log::Info("error");
            return;
        }
        Node& hill = MakeAnyOf(kHillStem, kHillVariants, hills);
        hill.SetPosition(Vec2{last->Position().x + Random::Range(0.5f, 2.f) * WidthOf(hill), to.y});
        MirrorByChance(hill);
        last = &hill;
    }
}

// Every other piece is mirrored, so that neighbours meet with the same edge.
void PlantWood(Node& woods, float from, Vec2 to) {
    for (int index = 0;; ++index) {
        // Scaled before it is placed, since its place depends on its measured width, which must be
        // above zero for the row to advance.
        Node& wood = Prefabs::Make(kWood, &woods).SetLocalScale({index % 2 == 0 ? 1 : -1, 1});
        wood.SetPosition(Vec2{from + index * WidthOf(wood), to.y});
        if (RightEnd(wood).x >= to.x)
            return;
    }
}

void PlantTrees(Node& trees, float from, Vec2 to) {
    for (float x = from; x < to.x;) {
        Node& tree = MakeAnyOf(kTreeStem, kTreeVariants, trees);
        // The step comes before the planting, so no tree stands right at the start, and the last
        // may stand beyond the end: from 19.5 a step of 2 plants at 21.5 on ground that ends at
        // 20.
        x += Random::Range(0.2f, 3.f);
        tree.SetPosition(Vec2{x, to.y});
        MirrorByChance(tree);
        tree.SetAngle(Random::Range(-10.f, 10.f));
    }
}

}  // namespace

std::array<Vec3, 2> LoadAndSetFieldPrefabs(Node& field, Node& background, int parts, float halfView) {
    LayGround(field, background.Find("FieldBumps"), std::max(parts, 1), halfView);
    // Takes the first and last child for the outermost ground parts, so `field` must hold nothing
    // else.
    const Vec3 start = LeftEnd(*field.Children().front());
    const Vec3 end = RightEnd(*field.Children().back());
    RaiseHills(background.Find("Hills"), start.x, end);
    PlantWood(background.Find("BackgroundWood"), start.x, end);
    PlantTrees(background.Find("Trees"), start.x, end);
    return {start, end};
}

void LoadAndSetSkyPrefabs(Node& sky, Vec2 groundEnd, float halfView) {
    for (int index = 0; index <= kMostExtraPieces; ++index) {
        Node& part = Prefabs::Make(kSkyPart, &sky);
        // Puts the right end of piece 0 on the view's left edge and each further piece one width
        // on. With a width of 8, a right marker at 4 and a half view of 10, the pieces stand at
        // -14, -6, 2 and so on.
        const float x = WidthOf(part) * index - halfView - part.Find(kRightMarker).LocalPosition().x;
        part.SetPosition(Vec2{x, groundEnd.y});
        if (RightEnd(part).x >= groundEnd.x)
            return;
    }
}

}  // namespace parapet
