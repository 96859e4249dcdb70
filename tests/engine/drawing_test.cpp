/*
 * Checks what reaches the screen: drawing order and tints, culling, the mapping of touches in a
 * window with black bars, and the fitting of text into a box. The tests that draw a picture or
 * open a display run through RunProgram, while culling and text layout are examined directly.
 */
#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/drawing.hpp"
#include "engine/graphics/label.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/platform/display.hpp"
#include "engine/scripts/script.hpp"
#include "support/program_run.hpp"

namespace parapet {
namespace {

void DrawTwoOverlappingSprites(Driver& game) {
    game.Start([](Node& root) {
        root.Add("Camera", {}, -11).Attach<Camera>(9);
        // This sprite is added first, so drawing in order of creation would let the far one cover
        // it. Only the depth difference of 0.00001 puts it on top.
        root.Add("near", {}, 4.79999f).Attach<SpriteRenderer>("ui/solid", kRed).SetSize({2, 2});
        Node& far = root.Add("far", {}, 4.8f);
        far.SetTint({0, 1, 0});
        far.Add("tinted").Attach<SpriteRenderer>("ui/solid").SetSize({8, 2});
    });
    const Image picture = game.Picture();
    const auto colorAt = [&picture](int x) {
        const Pixel pixel = picture.At(x, 360);
        return pixel.R << 16 | pixel.G << 8 | pixel.B;
    };
    // The camera shows 9 units above and below its centre, or 40 pixels each. Pixel 740 lies 2.5
    // units to the right, past the near sprite but inside the far one, and 840 lies 5 units out,
    // beyond both. Green proves that the parent's tint reaches the child.
    EXPECT_EQ(colorAt(640), 0xff0000);
    EXPECT_EQ(colorAt(740), 0x00ff00);
    EXPECT_EQ(colorAt(840), 0);
}

// In a process of its own, since the graphics driver leaks what the sanitizer would hold against us.
TEST(Drawing, GoesFromFarToNearDownToTinySteps) {
    RunProgram({}, DrawTwoOverlappingSprites);
}

class Watcher final : public Script {
public:
    std::string Heard;

    void OnVisibilityChanged(bool visible) override { Heard += visible ? "+" : "-"; }
};

// Culling follows the moves of a sprite's own node and of those above it.
TEST(Drawing, DrawsASpriteExactlyWhileItIsInView) {
    Driver game;
    game.Start([](Node& root) {
        root.Add("Camera", {}, -11).Attach<Camera>(9);
        Node& sprite = root.Add("Holder", {40, 0}).Add("Sprite");
        sprite.Attach<SpriteRenderer>("ui/solid").SetSize({2, 2});
        sprite.Attach<Watcher>();
    });
    Node& holder = game.Find("Holder");
    Node& sprite = game.Find("Sprite");
    // Culling is renewed when frames run, so each check lets them pass before looking at the drawn
    // list.
    const auto seen = [&] {
        game.Frames();
        const std::vector<Renderer*>& drawn = Drawing::InDrawingOrder();
        return std::ranges::find(drawn, &sprite.Get<Renderer>()) != drawn.end();
    };
    EXPECT_FALSE(seen());
    holder.SetX(0);
    EXPECT_TRUE(seen());
    sprite.SetLocalPosition(Vec2{-18, 0});
    EXPECT_FALSE(seen());
    // The view ends at -16. A sprite 2 wide centred on -18 stays outside, while at -16.5 its right
    // edge reaches -15.5.
    sprite.SetLocalPosition(Vec2{-16.5f, 0});
    EXPECT_TRUE(seen());
    holder.SetX(-40);
    EXPECT_FALSE(seen());
    // Starting out of view reports nothing; only the four changes are heard.
    EXPECT_EQ(sprite.Get<Watcher>().Heard, "+-+-");
}

void TouchAWindowWithBars(Driver& /*game*/) {
    Display display(Display::Kind::Offscreen, "", 640, 640);
    display.Clear({});
    display.Present();

    SDL_Event event{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}};
    SDL_PushEvent(&event);
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FINGERDOWN, SDL_FINGERDOWN), 1);
    // 160 pixels down, of which the bar takes 140.
    EXPECT_EQ(display.ToScreen({event.tfinger.x, event.tfinger.y}), Vec2(320, 340));
}

TEST(Display, AFingerLandsWhereItTouchesBetweenBlackBars) {
    RunProgram({}, TouchAWindowWithBars);
}

TEST(TextLayout, WrapsThenShrinksThenAdmitsThatItOverflows) {
    constexpr TextStyle kStyle{.Size = 1};
    const TextLayout wrapped = TextLayout::Of("траншея trench", kStyle, {4, 3});
    // Seven Cyrillic and six Latin letters; the space yields none, and letters are counted, not
    // bytes.
    EXPECT_EQ(wrapped.Letters.size(), 13U);
    EXPECT_EQ(wrapped.Size, 1);
    EXPECT_LT(wrapped.Letters.back().Pen.y, wrapped.Letters.front().Pen.y);

    const TextLayout shrunk = TextLayout::Of("траншея trench", kStyle, {4, 1});
    EXPECT_LT(shrunk.Size, 1);
    EXPECT_LE(shrunk.Bounds.Size().x, 4);
    EXPECT_FALSE(shrunk.Overflows);
    // The box is too small even for shrunken text, so the layout has to say so.
    EXPECT_TRUE(TextLayout::Of("траншея trench", kStyle, {1, 1}).Overflows);
}

}  // namespace
}  // namespace parapet
