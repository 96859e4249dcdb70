/*
 * Builds the empty containers of the battlefield and registers the templates that fill them.
 * Ground, sky, woods, bumps, hills and trees carry a marker at either end, which tells how much
 * room a piece takes in its row. The containers' names are looked up elsewhere, by ALL and
 * BattlefieldControllerScript among others, so a renamed node must be renamed there too.
 */
#include "battle/field/decoration.hpp"
#include "battle/field/field_paths.hpp"
#include "battle/field/scenery.hpp"
#include "battle/world.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/random.hpp"
#include "engine/scene/prefabs.hpp"

namespace parapet {
namespace {

using namespace field_paths;

// The art of the pieces that lie in rows is a little wider than this, so that no seam shows.
constexpr float kSkyPartWidth = 32;
// Woods and bumps are as wide as a ground part, so a strip piece spans the same length as a part.
constexpr float kStripWidth = world::kGroundPartSize.x;
constexpr int kGroundAndSkyVariants = 3;

// The markers are children of the piece, so they move and scale along with it.
void BuildPiece(Node& root, Vec2 left, Vec2 right, const std::string& art) {
    root.Add(kLeftMarker, left);
    root.Add(kRightMarker, right);
    root.Attach<SpriteRenderer>("field/" + art);
}

void BuildCentredPiece(Node& root, float width, const std::string& art) {
    BuildPiece(root, {-width / 2, 0}, {width / 2, 0}, art);
}

void BuildLonePiece(Node& root, const std::string& art) {
    // Hills and trees differ in size, so the width is read from the picture: one 8 units wide gets
    // its markers at -4 and 4.
    BuildCentredPiece(root, Sprite::Load("field/" + art).Size().x, art);
}

// The drawings take turns, so that no two alike are in view together.
std::string NextVariant(const char* art, const Node& piece) {
    // The fifth piece has index 4 and gets drawing 1. The piece must already hang under its parent
    // here, and other children in that container would shift the turns.
    return art + ToText(piece.SiblingIndex() % kGroundAndSkyVariants);
}

}  // namespace

void BuildBattlefield(Node& root) {
    Node& background = root.Add("BackgroundController");
    background.Add("FieldBumps");
    background.Add("Hills", {}, world::kHillsZ);
    background.Add("BackgroundWood", {}, world::kWoodZ);
    background.Add("Trees", {}, world::kTreesZ);

    Node& battlefield = root.Add("BattlefieldController");
    battlefield.Add("Sky", {}, world::kSkyZ);
    // The ground's container is set at the ground's bottom, since a ground part is built upwards
    // from its own origin.
    battlefield.Add("Field", {0, world::kGroundBottom}, world::kGroundZ);
    battlefield.Add("Funnel3dPrefabs");
    battlefield.Add("BarbWirePrefabs");
    battlefield.Add("VictoryPointsBlackGrounds");
    battlefield.Attach<BattlefieldControllerScript>();
}

void RegisterFieldPrefabs() {
    // Unlike the centred pieces, a ground part has its origin at the left marker, and the right
    // marker is the opposite corner, so the two give its height as well as its width.
    Prefabs::Register(kGroundPart, [](Node& root) {
        BuildPiece(root, {}, world::kGroundPartSize, NextVariant("ground", root));
    });
    Prefabs::Register(kSkyPart,
                      [](Node& root) { BuildCentredPiece(root, kSkyPartWidth, NextVariant("sky", root)); });
    Prefabs::Register(kWood, [](Node& root) { BuildCentredPiece(root, kStripWidth, "wood"); });
    Prefabs::Register(kBumps, [](Node& root) { BuildCentredPiece(root, kStripWidth, "bumps"); });
    // The builder runs after this loop is over, so it holds its own copy of the number.
    for (int hill = 0; hill < kHillVariants; ++hill)
        Prefabs::Register(kHillStem + ToText(hill),
                          [hill](Node& root) { BuildLonePiece(root, "hill" + ToText(hill)); });
    for (int tree = 0; tree < kTreeVariants; ++tree) {
        Prefabs::Register(kTreeStem + ToText(tree), [tree](Node& root) {
            BuildLonePiece(root, "tree" + ToText(tree));
            // The size is drawn inside the builder, so trees of one variant still differ from each
            // other.
            root.SetLocalScale(Random::Range(0.6f, 1.15f));
        });
    }

    // Craters, burnt ground and wire are placed by coordinates and not in rows, so they need no
    // markers.
    Prefabs::Register(kOldCrater, [](Node& root) { root.Attach<SpriteRenderer>("field/old_crater"); });
    Prefabs::Register(kGoalGround, [](Node& root) { root.Attach<SpriteRenderer>("field/goal_ground"); });
    Prefabs::Register(kBarbWire, [](Node& root) {
        root.Attach<SpriteRenderer>("field/wire");
        root.Attach<BarbWireScript>();
    });
}

}  // namespace parapet
