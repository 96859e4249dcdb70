/*
 * Builds the menu's panorama out of layers of sprites and keeps it moving. The controller on the
 * root picks a start and then moves the root steadily towards negative x; each ParallaxLayerScript
 * reads the root's x, multiplies it by its own share and wraps its pieces round a ring. The root's
 * x is thus the one value that drives the layers, and it may decrease without end. The gunfire
 * runs apart from this, as a routine with random pauses and places.
 */
#include "menu/backdrop/backdrop.hpp"

#include <cmath>
#include <initializer_list>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/random.hpp"

namespace parapet {
namespace {

constexpr int kFarthestStart = -80;
// Units a second. A layer with a share of 1 needs 96 / 0.3 = 320 seconds for one turn of its ring.
constexpr float kDriftSpeed = 0.3f;

// Every layer is a ring of this length, made of three strips.
constexpr float kRingLength = 96;
constexpr float kStripLength = 32;

// One plane of the panorama. It follows a share of the drift, less the farther away it is, and whatever leaves
// at one end comes back at the other.
class ParallaxLayerScript : public Script {
public:
    explicit ParallaxLayerScript(float share) : share_(share) {}

private:
    void OnCreate() override {
        // A piece's home is found by its sibling index, so the list and the children must stay in
        // step: a piece added, removed or reordered after this loop has run would get a wrong home
        // or none.
        for (const Node* piece : Self().Children())
            homes_.push_back(piece->LocalPosition().x);
        OnFrame();
    }

    void OnFrame() override {
        const float shift = Self().Parent().LocalPosition().x * share_;
        // The result lies between -48 and 48, since remainder takes away the nearest whole number
        // of rings. A home of 40 with a shift of -100 gives -60, which comes back as 36. Working
        // from the home each time keeps rounding errors from adding up.
        for (Node* piece : Self().Children())
            piece->SetX(std::remainder(homes_[piece->SiblingIndex()] + shift, kRingLength));
    }

    float share_;
    std::vector<float> homes_;
};

// The glare of guns that fire now and then beyond the horizon.
class DistantGunfireScript : public Script {
    void OnEnable() override { StartRoutine(Flicker()); }

    Routine Flicker() {
        constexpr float kFadeTime = 0.45f;
        constexpr Color kFire = Color::Hex(0xffc890);
        auto& glare = Self().Get<SpriteRenderer>();
        while (true) {
            // Also clears the faint rest of the previous flash, whose final frame still had some
            // alpha.
            glare.SetAlpha(0);
            co_await Seconds{Random::Range(0.4f, 3.5f)};
            const float reach = Camera::Main().HalfWidth();
            Self()
                .SetX(Random::Range(-reach, reach))
                .SetLocalScale(Vec2{1.3f, 0.7f} * Random::Range(0.5f, 1.f));
            // The flash starts at full alpha and fades in a straight line: with 0.225 seconds left
            // it is at 0.5.
            for (float left = kFadeTime; left > 0; left -= Time::Delta()) {
                glare.SetColor(kFire.WithAlpha(left / kFadeTime));
                co_await NextFrame{};
            }
        }
    }
};

// Picture names both the node and its sprite. A negative Scale.x mirrors the picture.
struct Piece {
    const char* Picture;
    Vec2 Position;
    Vec2 Scale{1, 1};
};

Node& AddPiece(Node& layer, const Piece& piece) {
    Node& node = layer.Add(piece.Picture, piece.Position).SetLocalScale(piece.Scale);
    node.Attach<SpriteRenderer>(std::string("menu/backdrop/") + piece.Picture);
    return node;
}

Node& AddLayer(Node& backdrop, const char* name, float share, std::initializer_list<Piece> pieces) {
    Node& layer = backdrop.Add(name);
    for (const Piece& piece : pieces)
        AddPiece(layer, piece);
    layer.Attach<ParallaxLayerScript>(share);
    return layer;
}

// Strips start at 0, 32 and 64; the ring brings the last one round to -32, so that together they
// cover it from -48 to 48.
void AddStrips(Node& layer, const char* picture, float y) {
    for (float x = 0; x < kRingLength; x += kStripLength)
        AddPiece(layer, {picture, {x, y}});
}

}  // namespace

void MainMenuBackgroundControllerScript::OnEnable() {
    const auto x = static_cast<float>(Random::Range(kFarthestStart, 0));
    Self().SetLocalPosition(Vec2{x, Self().LocalPosition().y});
}

void MainMenuBackgroundControllerScript::OnFrame() {
    Self().Move({-kDriftSpeed * Time::Delta(), 0});
}

void BuildBackdrop(Node& backdrop) {
    backdrop.Attach<MainMenuBackgroundControllerScript>();

    AddLayer(backdrop, "Sky", 0,
             {{"sky", {-16, 3}},
              {"sky", {-5.4f, 3}},
              {"sky", {5.4f, 3}},
              {"sky", {16, 3}},
              {"sun", {3, 0.3f}, {2.6f, 2.4f}}});
    AddLayer(backdrop, "Clouds", 0.55f,
             {{"storm_cloud", {-40, 6.6f}},
              {"storm_cloud", {-24, 5.7f}, {-1, 1}},
              {"storm_cloud", {-9, 7.6f}},
              {"storm_cloud", {8, 5.9f}},
              {"storm_cloud", {20, 7.8f}},
              {"storm_cloud", {36, 6.2f}, {-1, 1}},
              {"low_cloud", {-33, 2.6f}},
              {"low_cloud", {-14, 3.2f}, {-1, 1}},
              {"low_cloud", {2, 2.2f}},
              {"low_cloud", {22, 3}},
              {"low_cloud", {43, 2.3f}, {-1, 1}}});
    // The negative share turns the shift round: it grows by 1.6 * 0.3 = 0.48 units a second while
    // the root's x falls.
    AddLayer(backdrop, "Aircraft", -1.6f,
             {{"biplane", {0, 3.3f}, {0.6f, 0.6f}},
              {"biplane", {-1.7f, 2.8f}, {0.5f, 0.5f}},
              {"biplane", {-2.9f, 3.6f}, {0.45f, 0.45f}},
              {"biplane", {48, 3}, {0.7f, 0.7f}}});
    // A child of the root and not of a layer, because the script sets its own x and a layer would
    // overwrite it every frame.
    AddPiece(backdrop, {"sun", {0, 0}}).Attach<DistantGunfireScript>();

    AddStrips(AddLayer(backdrop, "Horizon", 0.4f,
                       {{"smoke_column", {-36, 0}},
                        {"smoke_column", {-4, -0.2f}, {0.7f, 0.7f}},
                        {"smoke_column", {23, 0}}}),
              "far_hills", -0.5f);
    // The same share as the horizon, so the two never slide against each other.
    AddLayer(backdrop, "Ruins", 0.4f,
             {{"cathedral", {-37, -0.6f}},
              {"windmill", {-16, -0.5f}},
              {"windmill", {5, -0.5f}, {-0.8f, 0.8f}},
              {"cathedral", {22, -0.6f}, {-1, 1}},
              {"windmill", {42, -0.5f}, {0.7f, 0.7f}}});

    AddStrips(AddLayer(backdrop, "Ridge", 1,
                       {{"file_of_men", {-40, -1.5f}},
                        {"dead_trees", {-28.5f, -1.5f}},
                        {"tank", {-19, -1.5f}, {0.9f, 0.9f}},
                        {"patrol", {-11, -1.5f}},
                        {"graves", {-4, -1.4f}},
                        {"field_gun", {2.5f, -1.4f}},
                        {"file_of_men", {14, -1.5f}},
                        {"dead_trees", {25.5f, -1.5f}, {-0.85f, 0.85f}},
                        {"patrol", {33, -1.5f}},
                        {"tank", {42, -1.5f}, {0.8f, 0.8f}}}),
              "ridge", -1.5f);
    AddStrips(AddLayer(backdrop, "Parapet", 1.8f,
                       {{"poppies", {-41, -3.9f}},
                        {"poppies", {-22, -3.9f}, {-0.8f, 0.8f}},
                        {"poppies", {-6, -3.9f}},
                        {"poppies", {15, -3.9f}, {-1, 1}},
                        {"poppies", {17, -3.9f}, {0.7f, 0.7f}},
                        {"poppies", {35, -3.9f}}}),
              "parapet", -4);
}

}  // namespace parapet
