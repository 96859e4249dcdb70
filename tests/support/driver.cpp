// The driver's life, clock and pictures.

#include "support/driver.hpp"

#include <algorithm>
#include <utility>

#include "app/game.hpp"
#include "engine/engine.hpp"
#include "engine/files.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/canvas.hpp"
#include "engine/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/rasteriser.hpp"
#include "engine/random.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

constexpr int kFramesPerSecond = 60;
// Each frame advances the game by this fixed step, whatever time it really takes, so a test runs
// the same on a slow machine.
constexpr float kFrameTime = 1.f / kFramesPerSecond;

}  // namespace

Driver::Driver(const DriverOptions& options) : options_(options) {
    // The log is redirected first, so that errors during the rest of the setup are kept too. All
    // levels but Info count as errors.
    Log::Redirect([this](Log::Level level, std::string_view line) {
        (level == Log::Level::Info ? log_ : errors_).emplace_back(line);
    });
    // Without a given folder, a temporary one is made that the driver holds. This must precede the
    // language file written below.
    Files::SetDataFolder(options.DataFolder.empty() ? folder_.emplace().Path() : options.DataFolder);
    Random::Seed(options.Seed);
    Application::PretendToRunOn(options.Input == Device::Finger ? Platform::Android : Platform::Other);
    Screen::SetAspect(options.Aspect);
    Screen::SetHeight(options.Height);
    if (options.Language) {
        Language::SelectedLanguageIndex = *options.Language;
        SaveLoadScript::SaveMainMenuData({*options.Language});
    }
    RegisterGame();
}

Driver::~Driver() {
    // Shutdown runs while the log still comes here, so its errors are counted. The redirection is
    // then removed because its callback refers to this object.
    Engine::Shutdown();
    Log::Redirect({});
    if (errors_.empty())
        return;
    for (const std::string& error : errors_)
        Log::ScriptError(error);
    // An exception must not leave a destructor, so errors that no one has collected end the
    // program instead.
    std::abort();
}

void Driver::Start() {
    LoadFirstScene();
    Frames(2);
}

void Driver::Start(const std::string& scene) {
    Scenes::Load(scene);
    Frames(2);
}

void Driver::Start(const Scenes::Builder& build) {
    Scenes::Register("Test", build);
    Start("Test");
}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Engine::Frame(kFrameTime);
        ThrowErrors();
    }
}

void Driver::Wait(float seconds) {
    // Rounded to whole frames, so a wait of less than half a frame runs none.
    Frames(RoundToInt(seconds * kFramesPerSecond));
}

bool Driver::WaitUntil(const std::function<bool()>& done, float limit) {
    // The condition is asked before the first frame and again after the last: a limit of 1 second
    // allows 60 frames and 61 checks. With a limit of 0 it is still asked once.
    for (int left = RoundToInt(limit * kFramesPerSecond); !done(); --left) {
        if (left <= 0)
            return false;
        Frames();
    }
    return true;
}

void Driver::DrawnFrame() {
    Engine::Frame(kFrameTime, &TheCanvas());
    display_->Finish();
    ThrowErrors();
}

Canvas& Driver::TheCanvas() {
    // Made at first use, so a test without pictures needs no display. The canvas is built on the
    // display, which therefore comes first.
    if (!canvas_) {
        display_ = std::make_unique<Display>(Display::Kind::Offscreen, "Parapet", RoundToInt(Screen::Size().x),
                                             options_.Height);
        canvas_ = std::make_unique<Canvas>(*display_);
    }
    return *canvas_;
}

Image Driver::Picture() {
    // TheCanvas also creates the display, so it has to run before the capture.
    Engine::Draw(TheCanvas());
    return display_->Capture();
}

void Driver::SavePicture(const std::string& path) {
    Rasteriser::SavePng(Picture(), path);
}

bool Driver::Logged(std::string_view line) const {
    // Matches a whole Info line, not a part of one, and does not look among the errors.
    return std::ranges::find(log_, line) != log_.end();
}

void Driver::LoseFocus() {
    Engine::SetFocused(false);
    ThrowErrors();
}

void Driver::RegainFocus() {
    Engine::SetFocused(true);
    Frames(3);
}

void Driver::Quit() {
    Engine::Shutdown();
    ThrowErrors();
}

std::vector<std::string> Driver::CollectErrors(const std::function<void()>& play) {
    collecting_ = true;
    play();
    collecting_ = false;
    // Handing the errors over empties the list, so the ones expected here do not abort the program
    // in the destructor.
    return std::exchange(errors_, {});
}

void Driver::ThrowErrors() {
    // The first error is thrown and the list is emptied with it, so the same errors are not
    // reported again later.
    if (!errors_.empty() && !collecting_)
        throw std::runtime_error("script error: " + std::exchange(errors_, {}).front());
}

}  // namespace parapet
