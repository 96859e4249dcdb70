#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/graphics/image.hpp"
#include "engine/scene/scenes.hpp"
#include "foundation/texts/text.hpp"
#include "support/temporary_folder.hpp"

namespace parapet {

class Canvas;
class Display;

enum class Device { Mouse, Finger };

struct DriverOptions {
    std::uint64_t Seed = 1;
    Device Input = Device::Mouse;
    std::string DataFolder;       // A temporary one if left out.
    std::optional<int> Language;  // Saved as the player's choice before the game starts.
    float Aspect = 16.f / 9;
    int Height = 720;
};

// Plays the real game without a window, on a virtual clock of 60 frames a second. One per process, since the
// game's state is static; support/program_run.hpp starts the game again. A script error, and anything that
// cannot be found or reached, throws.
//
// A path names a shown object by its last names, and may skip those between: "PauseMenu/Quit".
class Driver {
public:
    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    // Loads the game's first scene, a named one or a test's own, and runs its first frame.
    void Start();
    void Start(const std::string& scene);
    void Start(const Scenes::Builder& build);

    // ---- Time, in real seconds

    void Frames(int count = 1);
    void Wait(float seconds);

    // Runs frames until `done` holds, and tells whether it did within the limit.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float limit = 10);

    // One frame, drawn to the last pixel.
    void DrawnFrame();

    // ---- Looking

    Node& Find(std::string_view path) const;
    Node* TryFind(std::string_view path) const;

    // The first text on or below the object.
    std::string TextOf(std::string_view path) const;

    // Every text in the camera's view, whether or not something covers it.
    std::vector<std::string> Texts() const;
    bool Shows(std::string_view text) const;

    // The pixel at the middle of the first collider on or below the object, or else at the object.
    Vec2 PixelOf(Node& node) const;
    Vec2 PixelOf(std::string_view path) const { return PixelOf(Find(path)); }
    Vec2 PixelAt(Vec2 worldPoint) const;

    Image Picture();
    void SavePicture(const std::string& path);

    const std::vector<std::string>& LogLines() const { return log_; }
    bool Logged(std::string_view line) const;

    // ---- The pointer, in screen pixels with y up. Each call runs the frames that the game needs to take it
    // in.

    void Press(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    void Release();

    void TapAt(Vec2 pixel);
    void Tap(Node& node) { TapAt(PixelOf(node)); }
    void Tap(std::string_view path) { Tap(Find(path)); }

    // Taps the nearest label in view that has exactly this text.
    void TapText(std::string_view text);

    void Hold(std::string_view path, float seconds);
    void Drag(Vec2 from, Vec2 to, int frames = 8);

    // Drags a slider from the kit to a share of its length.
    void Slide(std::string_view path, float share);

    // Two fingers about the middle of the screen, from one gap between them to another.
    void Pinch(float fromGap, float toGap, int frames = 8);
    void Scroll(float notches);

    // Opens a field's keyboard, clears it, types and presses Enter.
    void Type(std::string_view fieldPath, std::string_view number);

    // ---- The program

    void LoseFocus();
    void RegainFocus();

    // As when the window is closed. The destructor does it otherwise.
    void Quit();

    // For a test of error handling: runs `play` and returns the script errors, which would otherwise throw.
    std::vector<std::string> CollectErrors(const std::function<void()>& play);

private:
    void ThrowErrors();
    Canvas& TheCanvas();

    DriverOptions options_;
    std::optional<TemporaryFolder> folder_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Canvas> canvas_;
    std::vector<std::string> log_;
    std::vector<std::string> errors_;
    bool collecting_ = false;
    Vec2 pointer_;
};

}  // namespace parapet
