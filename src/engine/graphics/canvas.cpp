/*
 * Turns draw calls in node space into textured quads in screen pixels. A frame runs from `Begin`,
 * which sets the view and prepares the atlas, through `Place` before each node's drawing, to
 * `End`, which sends the last quads. Quads gather in the batch until the texture or the blending
 * changes, or triangles have to be drawn, so the order of the calls is the order on the screen.
 * The atlas chooses each raster from the zoom that the combined map yields.
 */
#include "engine/graphics/canvas.hpp"

#include <algorithm>

#include "engine/graphics/atlas.hpp"
#include "engine/graphics/camera.hpp"

namespace parapet {
namespace {

// The view's height at which a camera of the usual size shows one SVG pixel per screen pixel.
constexpr float kPlainHeight = 720;

// Anything fainter cannot be made out, and fading smoke is at its largest just then.
constexpr float kFaintest = 0.04f;

// The test also sends NaN to 0, which the cast could not convert. The factor just under 256 gives
// every byte an equally wide range and still maps 1 to 255.
std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255.999f) : 0;
}

Pixel ToPixel(Color color) {
    return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
}

// Screen pixels per SVG pixel.
float Zoom(const Affine& toScreen) {
    // The longer axis decides, so that a sprite scaled unevenly is still sharp along it.
    return std::max(Length(toScreen.X), Length(toScreen.Y)) / Sprite::kPixelsPerUnit;
}

// One of the three strips in which a stretched sprite is drawn along an axis.
struct Strip {
    float From;
    float To;
    float TextureFrom;  // From 0 to 1.
    float TextureTo;
};

// Cuts an axis into border, middle and border, then trims each strip to what is shown. With a
// border of 10, a natural size of 40 and an area from 0 to 100, the middle runs from 10 to 90 over
// texture 0.25 to 0.75; shown from 50 on, it begins at 50 and texture 0.5.
std::array<Strip, 3> Strips(float from, float to, float border, float natural, float shownFrom, float shownTo) {
    // An area narrower than two borders gives each half of it, and the middle vanishes.
    const float edge = std::min(border, (to - from) / 2);
    const float share = border / natural;
    std::array<Strip, 3> strips{{{from, from + edge, 0, share},
                                 {from + edge, to - edge, share, 1 - share},
                                 {to - edge, to, 1 - share, 1}}};
    for (Strip& strip : strips) {
        const Strip whole = strip;
        strip.From = std::max(whole.From, shownFrom);
        strip.To = std::min(whole.To, shownTo);
        // An empty strip keeps From >= To, by which the caller knows to skip it. Leaving here also
        // avoids dividing by a zero width when there is no border.
        if (strip.From >= strip.To)
            continue;
        const float rate = (whole.TextureTo - whole.TextureFrom) / (whole.To - whole.From);
        strip.TextureFrom += (strip.From - whole.From) * rate;
        strip.TextureTo -= (whole.To - strip.To) * rate;
    }
    return strips;
}

// Small texts get a raster for each size, so that they are sharp; large ones share a few.
int GlyphSize(float pixels) {
    // Above 64 the size goes up to the next multiple of 8: 65 becomes 72.
    const int size = Clamp(RoundToInt(pixels), 4, 256);
    return size <= 64 ? size : (size + 7) / 8 * 8;
}

}  // namespace

// Collects quads for as long as they share a texture.
struct Canvas::Batch {
    explicit Batch(Display& display) : Target(display), Rasters(display) {}

    // `part` is the piece of the region that is drawn, from 0 to 1 with y up.
    void Add(const Atlas::Region& region, const Affine& toScreen, const Rect& area, Color color,
             const Rect& part = {{0, 0}, {1, 1}}) {
        const bool blended = !region.Opaque || color.A < 1;
        // The gathered quads must go out before the two fields change, because `Flush` draws with
        // them.
        if (region.Texture != Texture || blended != Blended)
            Flush();
        Texture = region.Texture;
        Blended = blended;

        const Vec2 span = region.Area.Size();
        const float left = region.Area.Min.x + span.x * part.Min.x;
        const float right = region.Area.Min.x + span.x * part.Max.x;
        // Texture rows run down while `part` runs up, so the bottom starts from the area's largest
        // y.
        const float bottom = region.Area.Max.y - span.y * part.Min.y;
        const float top = region.Area.Max.y - span.y * part.Max.y;
        const Pixel tint = ToPixel(color);
        Quads.push_back({toScreen.Point(area.Min), tint, {left, bottom}});
        Quads.push_back({toScreen.Point({area.Max.x, area.Min.y}), tint, {right, bottom}});
        Quads.push_back({toScreen.Point(area.Max), tint, {right, top}});
        Quads.push_back({toScreen.Point({area.Min.x, area.Max.y}), tint, {left, top}});
    }

    void Flush() {
        if (!Quads.empty())
            Target.DrawQuads(Texture, Quads, Blended);
        Quads.clear();
    }

    Display& Target;
    Atlas Rasters;
    std::vector<Vertex> Quads;
    TextureId Texture{};
    bool Blended = true;
};

Canvas::Canvas(Display& display) : batch_(std::make_unique<Batch>(display)) {}

Canvas::~Canvas() = default;

void Canvas::Begin(const Rect& view, Color background) {
    view_ = view;
    const Vec2 scale = Screen::Size() / view.Size();
    // The negative y scale turns the picture over: the view's top edge lands on pixel row 0 and
    // its bottom edge on the screen's height.
    worldToScreen_ = {{scale.x, 0}, {0, -scale.y}, {-view.Min.x * scale.x, view.Max.y * scale.y}};
    batch_->Rasters.Prepare(Screen::Size().y / kPlainHeight);
    batch_->Target.Clear(ToPixel(background));
}

void Canvas::Place(const Affine& world, Color color) {
    nodeToScreen_ = worldToScreen_ * world;
    color_ = color;
}

void Canvas::End() {
    batch_->Flush();
}

void Canvas::Draw(Sprite sprite, const Affine& place, Color color) {
    const Affine toScreen = nodeToScreen_ * place;
    color = color * color_;
    // These tests come before the atlas lookup, so a sprite that is faint or off the screen is not
    // rasterised for nothing.
    if (sprite && color.A > kFaintest && toScreen.Bounds(sprite.Bounds()).Overlaps({{0, 0}, Screen::Size()}))
        batch_->Add(batch_->Rasters.Of(sprite, Zoom(toScreen)), toScreen, sprite.Bounds(), color);
}

void Canvas::DrawStretched(Sprite sprite, const Rect& area, const Rect& shown, Color color) {
    if (!sprite)
        return;
    const Vec2 natural = sprite.Size();
    const float border = sprite.Border();
    // With a border the corners keep their natural size, so the node's zoom is enough. Without one
    // the whole picture is stretched, and the raster must be fine enough for that.
    const Vec2 stretch = border > 0 ? Vec2{1} : area.Size() / natural;
    const Atlas::Region& region = batch_->Rasters.Of(sprite, Zoom(nodeToScreen_ * Affine::Of({}, 0, stretch)));
    const auto columns = Strips(area.Min.x, area.Max.x, border, natural.x, shown.Min.x, shown.Max.x);
    for (const Strip& row : Strips(area.Min.y, area.Max.y, border, natural.y, shown.Min.y, shown.Max.y)) {
        for (const Strip& column : columns) {
            if (row.From < row.To && column.From < column.To)
                batch_->Add(region, nodeToScreen_, {{column.From, row.From}, {column.To, row.To}},
                            color * color_,
                            {{column.TextureFrom, row.TextureFrom}, {column.TextureTo, row.TextureTo}});
        }
    }
}

void Canvas::DrawTriangles(std::span<const ColoredPoint> corners) {
    // Quads that were drawn earlier must reach the display first, or they would cover these
    // triangles.
    batch_->Flush();
    std::vector<Vertex> vertices;
    vertices.reserve(corners.size());
    bool blended = false;
    for (const ColoredPoint& corner : corners) {
        vertices.push_back({nodeToScreen_.Point(corner.Position), ToPixel(corner.Fill * color_)});
        blended |= vertices.back().Tint.A < 255;
    }
    batch_->Target.DrawTriangles(vertices, blended);
}

void Canvas::DrawText(const TextLayout& text, Font font, Color outline) {
    // All outlines go down before any ink, so that one letter's outline does not cover its
    // neighbour. The outline keeps its own colour and takes only the opacity of the node.
    if (outline.A > 0)
        DrawLetters(text, font, true, outline.WithAlpha(outline.A * color_.A));
    DrawLetters(text, font, false, color_);
}

void Canvas::DrawLetters(const TextLayout& text, Font font, bool outline, Color color) {
    constexpr float kOutlineShare = 0.07f;
    const float pixelsPerUnit = Length(nodeToScreen_.Y);
    const float pixels = text.Size * pixelsPerUnit;
    // Written as a negation so that NaN is turned away too.
    if (!(pixels >= 1))
        return;
    const int size = GlyphSize(pixels);
    const int outlineWidth = outline ? std::max(1, RoundToInt(size * kOutlineShare)) : 0;

    // Upright letters go pixel for pixel onto the screen.
    const bool upright = nodeToScreen_.X.y == 0 && std::abs(pixels - size) <= 0.5f;
    // Size in units of one raster pixel. Text 70 pixels high uses the raster of 72, so each raster
    // pixel covers 70/72 of a screen pixel; upright text within half a pixel of its raster gets
    // exactly one.
    const float scale = (upright ? 1 : pixels / size) / pixelsPerUnit;
    Affine toScreen{nodeToScreen_.X * scale, nodeToScreen_.Y * scale};
    for (const TextLayout::Letter& letter : text.Letters) {
        const Atlas::Glyph& glyph = batch_->Rasters.Of(font, letter.Code, size, outlineWidth);
        const Vec2 pen = nodeToScreen_.Point(letter.Pen);
        // Rounding the pen to whole pixels keeps the raster aligned with the screen; turned or
        // rescaled letters keep the exact position.
        toScreen.Origin = upright ? Vec2{std::floor(pen.x + 0.5f), std::floor(pen.y + 0.5f)} : pen;
        // The glyph's box has y down but the map expects y up, so the two y edges swap and change
        // sign.
        const Rect area{{glyph.Box.Min.x, -glyph.Box.Max.y}, {glyph.Box.Max.x, -glyph.Box.Min.y}};
        batch_->Add(glyph.Picture, toScreen, area, color);
    }
}

}  // namespace parapet
