/*
 * Opens the window, turns SDL's events into calls to the engine and runs frames until quitting is
 * requested. Each pass waits until the next frame is due, empties the event queue, matches the
 * sound to the focus, runs one engine frame and presents it. Mouse and finger events are put on
 * the Pointer's queue, while focus and quitting go straight to Engine and Application.
 */
#include "engine/platform/main_loop.hpp"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/canvas.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/pointer.hpp"
#include "engine/platform/rasteriser.hpp"

namespace parapet {
namespace {

using Clock = std::chrono::steady_clock;

// A desktop always shows 16:9; a phone fills its display, up to 21:9.
void ChooseAspect(Display& display) {
    if (Application::RunsOn() == Platform::Other)
        return;
    const Vec2 size = display.WindowSize();
    // A display of 2400 by 1080 keeps its 2.22, while one of 4:3 is raised to 1.78.
    Screen::SetAspect(Clamp(size.x / size.y, 16.f / 9, 21.f / 9));
    display.FitView();
}

void Handle(const SDL_Event& event, const Display& display) {
    // Half a pixel is added to aim at the pixel's centre, and the division turns it into a share
    // of the window. SDL already gives fingers as such shares, so the finger version does not
    // divide.
    const auto mouse = [&display](PointerEvent::Kind kind, int x, int y) {
        Pointer::Feed({kind, display.ToScreen((Vec2(x, y) + 0.5f) / display.WindowSize())});
    };
    const auto finger = [&](PointerEvent::Kind kind) {
        // Touchpads report fingers too, but theirs already move the cursor; only a touch on a
        // screen counts.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            Pointer::Feed({kind, display.ToScreen({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId});
    };
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            Engine::SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_MOUSEMOTION:
        if (Engine::Focused())
            mouse(PointerEvent::MouseMove, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        // Without a window manager a click brings no focus event.
        if (event.button.state == SDL_PRESSED)
            Engine::SetFocused(true);
        // A release is passed on whatever the focus, so a press cannot be left without its end.
        mouse(event.button.state == SDL_PRESSED ? PointerEvent::MouseDown : PointerEvent::MouseUp,
              event.button.x, event.button.y);
        break;
    case SDL_MOUSEWHEEL:
        if (Engine::Focused())
            Pointer::Feed({PointerEvent::Wheel, {0, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN:
        finger(PointerEvent::FingerDown);
        break;
    case SDL_FINGERMOTION:
        finger(PointerEvent::FingerMove);
        break;
    case SDL_FINGERUP:
        finger(PointerEvent::FingerUp);
        break;
    default:
        break;
    }
}

// Lends the machine's sound device, if it has one, to the audio sources.
class SoundDevice {
public:
    // The member below is made before this body runs. It is null on a machine without sound, and
    // the sources are then given null.
    SoundDevice() { AudioSource::SetOutput(output_.get()); }
    // Runs before output_ is destroyed, so the sources let go of the output while it still exists.
    ~SoundDevice() { AudioSource::SetOutput(nullptr); }

    void SetPaused(bool paused) const {
        if (output_)
            output_->SetPaused(paused);
    }

private:
    std::unique_ptr<AudioOutput> output_ = AudioOutput::Open();
};

// Keeps the frames evenly spaced, and sleeps between them.
class FramePacer {
public:
    // Returns the real time that the next frame covers.
    float WaitForNextFrame() {
        const auto period = Clock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate();
        const Clock::time_point last = due_;
        // A late frame moves the schedule instead of being caught up. With a period of 16 ms, a
        // last time of 100 and a clock at 150, the next frame is due at 150 and covers 50 ms.
        due_ = std::max(due_ + period, Clock::now());
        std::this_thread::sleep_until(due_);
        return std::chrono::duration<float>(due_ - last).count();
    }

private:
    Clock::time_point due_ = Clock::now();
};

}  // namespace

void RunInWindow(const std::string& title, const std::string& iconSprite, const std::function<void()>& begin) {
    Display display(Display::Kind::Window, title, 1280, 720);
    display.SetIcon(Rasteriser::Svg(Sprite::Load(iconSprite).Svg(), 128, 128));
    ChooseAspect(display);
    Canvas canvas(display);
    const SoundDevice sound;
    begin();

    // Made after the first scene has been asked for, so the time that took is not counted into the
    // first frame.
    FramePacer pacer;
    while (!Application::QuitRequested()) {
        // Out of focus nothing moves, so the picture is drawn again only when something has happened to the
        // window.
        if (!Engine::Focused())
            SDL_WaitEvent(nullptr);
        const float seconds = pacer.WaitForNextFrame();
        // Taken before the events are handled: if one of them brings the focus back, the time
        // spent waiting without it must not reach the game, and this frame gets 0 seconds.
        const bool wasFocused = Engine::Focused();
        // The wait above was given no place to put its event, so that event is still in the queue
        // and is handled here.
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event, display);
        sound.SetPaused(!Engine::Focused());
        display.FitView();
        Engine::Frame(wasFocused ? seconds : 0, &canvas);
        display.Present();
    }
    // The canvas, the sound device and the window are locals that go only on return, so the engine
    // shuts down while they still exist.
    Engine::Shutdown();
}

}  // namespace parapet
