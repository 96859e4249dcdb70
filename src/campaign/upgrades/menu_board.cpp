/*
 * Builds the visible parts of an upgrade menu: the ruled sheet, the hexagons with their sockets,
 * and the plates for text. Each function adds nodes under the parent it is given and returns the
 * piece that the caller goes on to use. A hexagon's picture is stacked from a rim and one or two
 * icons into a single sprite, which serves both the hexagon and its glaze.
 */
#include "campaign/upgrades/menu_board.hpp"

#include "engine/graphics/canvas.hpp"
#include "foundation/ui/kit.hpp"

namespace parapet {
namespace {

// Dark squared paper, drawn only where the camera looks.
class SheetRenderer final : public Renderer {
public:
    explicit SheetRenderer(Vec2 size) : area_(Rect::Around({}, size)) {}

    Rect LocalBounds() const override { return area_; }

private:
    static constexpr Color kSheet = Color::Hex(0x2e3330);
    static constexpr Color kRule = Color::Hex(0x383f3a);
    static constexpr float kSquare = 2;

    // The sheet goes in first and the rules after it, so that they lie on top. A sheet of 72 by 72
    // gets 36 rules each way, which makes 73 rectangles of two triangles each, sent in one call.
    void Draw(Canvas& canvas) override {
        std::vector<ColoredPoint> corners;
        const auto add = [&corners](Vec2 low, Vec2 high, Color color) {
            for (const Vec2& corner : {low, Vec2{high.x, low.y}, high, low, high, Vec2{low.x, high.y}})
                corners.push_back({corner, color});
        };
        add(area_.Min, area_.Max, kSheet);
        // A rule keeps its width on the screen at any zoom.
        const float width = canvas.View().Size().y / 500 / Self().WorldScale().y;
        for (float x = area_.Min.x; x < area_.Max.x; x += kSquare)
            add({x, area_.Min.y}, {x + width, area_.Max.y}, kRule);
        for (float y = area_.Min.y; y < area_.Max.y; y += kSquare)
            add({area_.Min.x, y}, {area_.Max.x, y + width}, kRule);
        canvas.DrawTriangles(corners);
    }

    Rect area_;
};

// Scales by the longer side, so the picture keeps its proportions and fits a square of `size`: one
// of 4 by 2 fitted to 2 becomes 2 by 1. Subtracting the scaled centre of its bounds puts its
// middle at `centre` even if its origin lies elsewhere.
Sprite::Layer Fitted(const std::string& name, Vec2 centre, float size) {
    const Sprite sprite = Sprite::Load(name);
    const float scale = size / std::max(sprite.Size().x, sprite.Size().y);
    return {sprite, centre - sprite.Bounds().Centre() * scale, scale};
}

Sprite HexagonSprite(const HexagonLook& look) {
    std::vector<Sprite::Layer> layers{
        {Sprite::Load(look.Major ? "upgrades/hexagon_major" : "upgrades/hexagon")}};
    if (look.SmallIcon.empty()) {
        layers.push_back(Fitted(look.Icon, {}, look.Major ? 2.5f : 2.f));
    } else {
        layers.push_back(Fitted(look.SmallIcon, {0, 0.92f}, 1.25f));
        layers.push_back(Fitted(look.Icon, {0, -0.55f}, 1.75f));
    }
    return Sprite::Stack(layers);
}

}  // namespace

Renderer& AddMenuSheet(Node& node, Vec2 size) {
    return node.Attach<SheetRenderer>(size);
}

Node& AddHexagon(Node& hexagons, Node& sockets, std::string name, Vec2 position, const HexagonLook& look) {
    // A little over the grid's own radius, so that neighbours overlap.
    constexpr float kColliderRadius = 2.28f;
    // The socket hangs under a parent of its own, so hiding the hexagon leaves its empty place to
    // be seen.
    Node& socket = sockets.Add("Socket", position);
    socket.Attach<SpriteRenderer>("upgrades/socket");

    Node& hexagon = hexagons.Add(std::move(name), position).SetLayer(Layers::UMHexagonsColliders);
    const Sprite sprite = HexagonSprite(look);
    hexagon.Attach<SpriteRenderer>(sprite);
    // The bought colour alone would drown the icon.
    hexagon.Add("Glaze").SetActive(false).Attach<SpriteRenderer>(sprite, kWhite.WithAlpha(0.42f));
    // A pitch of 3.8625 between centres means a radius of 3.8625 / √3, about 2.23, for hexagons
    // that just touch. At 2.28 the neighbours' shapes meet for certain, so a change of
    // kHexagonPitch needs a new radius too.
    hexagon.Attach<Collider>(Shape::Hexagon(kColliderRadius));
    return hexagon;
}

// The text's node must keep the name "Text", by which the campaign's menu finds the label again to
// rewrite it.
Label& AddMenuPlate(Node& node, float width, std::string_view icon, const TextStyle& style) {
    constexpr float kIconRoom = 1.35f;
    ui::Panel(node.Add("Plate", {width / 2, 0}), {width, 1.3f}, ui::PanelStyle::Dark);
    ui::Icon(node.Add("Icon"), {0.72f, 0}, icon, 0.9f);
    // The box starts right after the icon's room and ends 0.3 short of the plate. For a width of
    // 4.6 its centre is 2.825 and its width 2.95, so it runs from 1.35 to 4.3. The plate must be
    // wider than 1.65 to leave any room for text.
    return ui::Caption(node.Add("Text"), {(width + kIconRoom) / 2 - 0.15f, 0}, {width - kIconRoom - 0.3f, 1},
                       style.Left());
}

}  // namespace parapet
