// The driver's hand.

#include "engine/graphics/camera.hpp"
#include "engine/platform/pointer.hpp"
#include "support/driver.hpp"

namespace parapet {

void Driver::Press(Vec2 pixel) {
    // Remembered because Release takes no pixel and lifts the pointer where it was last put.
    pointer_ = pixel;
    Pointer::Feed(
        {options_.Input == Device::Mouse ? PointerEvent::MouseDown : PointerEvent::FingerDown, pixel});
    Frames();
}

void Driver::MoveTo(Vec2 pixel) {
    pointer_ = pixel;
    Pointer::Feed(
        {options_.Input == Device::Mouse ? PointerEvent::MouseMove : PointerEvent::FingerMove, pixel});
    Frames();
}

void Driver::Release() {
    Pointer::Feed({options_.Input == Device::Mouse ? PointerEvent::MouseUp : PointerEvent::FingerUp, pointer_});
    // With the one frame of Press, a tap takes four frames in all.
    Frames(3);
}

void Driver::TapAt(Vec2 pixel) {
    Press(pixel);
    Release();
}

void Driver::Hold(std::string_view path, float seconds) {
    Press(PixelOf(path));
    Wait(seconds);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // With 8 frames the first move goes an eighth of the way and the last lands on `to` itself.
    // The cast keeps the division from being done in whole numbers.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
    // The hand comes to rest before it lets go, so nothing is flung.
    Frames(2);
    Release();
}

void Driver::Slide(std::string_view path, float share) {
    const Node& slider = Find(path);
    // The ends are overshot a little, as a hand would.
    const float reach = share <= 0 ? -0.02f : share >= 1 ? 1.02f : share;
    // A share of 1 aims 1.02 of the way from Start to End, and 0.5 at the middle. The drag begins
    // wherever the knob stands now.
    const Vec2 target = Lerp<Vec2>(slider.Find("Start").Position(), slider.Find("End").Position(), reach);
    Drag(PixelAt(slider.Find("Knob").Position()), PixelAt(target));
}

void Driver::Pinch(float fromGap, float toGap, int frames) {
    // Each finger stands half a gap from the middle: with a gap of 300, finger 0 is 150 pixels to
    // the left and finger 1 is 150 to the right. Both are fed before a frame runs, so the game
    // meets them together. They are finger events whatever the Input option says.
    const auto feed = [](PointerEvent::Kind kind, float gap) {
        for (const int finger : {0, 1})
            Pointer::Feed({kind, Screen::Size() / 2.f + Vec2{gap * (finger - 0.5f), 0}, finger});
    };
    feed(PointerEvent::FingerDown, fromGap);
    Frames(2);
    for (int frame = 1; frame <= frames; ++frame) {
        feed(PointerEvent::FingerMove, Lerp(fromGap, toGap, static_cast<float>(frame) / frames));
        Frames();
    }
    for (const int finger : {1, 0})
        Pointer::Feed(
            {PointerEvent::FingerUp, Screen::Size() / 2.f + Vec2{toGap * (finger - 0.5f), 0}, finger});
    Frames(4);
}

void Driver::Scroll(float notches) {
    // The notches travel in the y of the vector that holds the pixel in other events.
    Pointer::Feed({PointerEvent::Wheel, {0, notches}});
    Frames(2);
}

void Driver::Type(std::string_view fieldPath, std::string_view number) {
    Tap(fieldPath);
    // The length is read once, before the first Backspace, so an empty value needs no taps.
    for (std::size_t left = TextOf("NumericKeyboard/InputtedValue").size(); left > 0; --left)
        Tap("NumericKeyboard/Backspace");
    // Each character names its key: "2.5" taps 2, Dot and 5.
    for (const char key : number)
        Tap("NumericKeyboard/" + (key == '.' ? "Dot" : std::string(1, key)));
    Tap("NumericKeyboard/Enter");
}

}  // namespace parapet
