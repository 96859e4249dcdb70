/*
 * Gives the control bar's buttons their parts, their places and the look of a reload.
 * DressControlButton builds the named child nodes, and ControlButtonScript finds them again by
 * those names, so a button must be dressed before its script uses them. A reload has two
 * independent displays: a clock face that loses its sector, and a shade that fades while the
 * button sleeps. Neither wakes the button; that is left to the derived class, through SetReady.
 */
#include "battle/hud/control_button.hpp"

#include "battle/world.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/canvas.hpp"
#include "foundation/ui/kit.hpp"

namespace parapet {
namespace {

constexpr float kStartReloadSpriteTransparency = 0.7f;
constexpr float kSleepingIconAlpha = 0.55f;
constexpr Vec2 kCountPlace{0.62f, -0.92f};

// A rectangle of which only a sector is drawn, anticlockwise from twelve o'clock.
class ClockFace final : public Renderer {
public:
    // The share of the face that is covered, from 0 to 1.
    float FillAmount = 0;

    Rect LocalBounds() const override { return Rect::Around({}, world::kControlButtonSize - 0.2f); }

private:
    void Draw(Canvas& canvas) override {
        // Steps of 45 degrees put a vertex on each corner of the rectangle, so the triangles
        // follow its outline. A FillAmount of 0.3 sweeps 108 degrees and gives three triangles,
        // ending at 45, 90 and 108.
        constexpr float kStep = 45;
        std::vector<ColoredPoint> corners;
        const float sweep = 360 * FillAmount;
        for (float from = 0; from < sweep; from += kStep) {
            for (const Vec2& corner : {Vec2{}, EdgeAt(from), EdgeAt(std::min(from + kStep, sweep))})
                corners.push_back({corner, ui::Ink.WithAlpha(0.32f)});
        }
        canvas.DrawTriangles(corners);
    }

    // Stretches a unit vector until it meets the square from -1 to 1, then scales that to the
    // rectangle. At 45 degrees the hand (-0.71, 0.71) becomes (-1, 1), the upper left corner.
    Vec2 EdgeAt(float degrees) const {
        const Vec2 hand = Direction(90 + degrees);
        return hand / std::max(std::abs(hand.x), std::abs(hand.y)) * LocalBounds().Max;
    }
};

}  // namespace

// Stops a countdown that is still running, so that a restart does not leave two of them writing
// the same face.
void GS_ControlPanelSquareClocksScript::Enable(float time) {
    StopAllRoutines();
    Self().SetActive(true);
    StartRoutine(CountDown(time));
}

Routine GS_ControlPanelSquareClocksScript::CountDown(float time) {
    // Starts one frame in. A time of 0 skips the loop, and with it the division, and hides the
    // clock at once. With 1 of 4 seconds left the face is a quarter full, from nine to twelve
    // o'clock.
    for (float left = time - Time::Delta(); left > 0; left -= Time::Delta()) {
        Self().Get<ClockFace>().FillAmount = left / time;
        co_await NextFrame{};
    }
    Self().SetActive(false);
}

void ControlButtonScript::OnCreate() {
    Col = Self().Get<Collider>();
    InitColors(UnlockedStateObjects().Find("Sprite").Get<SpriteRenderer>());
}

void ControlButtonScript::StartClock(float time) const {
    UnlockedStateObjects().Find("SquareClocks").Get<GS_ControlPanelSquareClocksScript>().Enable(time);
}

// Without its collider a sleeping button takes no presses.
void ControlButtonScript::SetReady(bool isReady) {
    Col->SetEnabled(isReady);
    UnlockedStateObjects().Find("Frame").SetActive(isReady);
    UnlockedStateObjects().Find("Icon").SetTint(kWhite.WithAlpha(isReady ? 1 : kSleepingIconAlpha));
    // Tints the node and leaves the renderer's own colour alone, which serves to show presses.
    SR->Self().SetTint(kWhite.Shaded(isReady ? 1 : 0.72f));
}

// Leaves the button asleep at the end, so the caller has to wake it. A time of 0 skips the loop
// and removes the shade at once.
Routine ControlButtonScript::FadeShade(float time) {
    SetReady(false);
    Node& shade = UnlockedStateObjects().Find("ReloadSprite").SetActive(true);
    // The condition keeps `left` above zero after the subtraction, so the alpha never turns
    // negative. Halfway through it is 0.35.
    for (float left = time; left > Time::Delta();) {
        left -= Time::Delta();
        shade.Get<SpriteRenderer>().SetAlpha(kStartReloadSpriteTransparency * left / time);
        co_await NextFrame{};
    }
    shade.SetActive(false);
}

void DressControlButton(Node& button, Sprite icon, Color frame) {
    button.SetLayer(Layers::InputColliders).Attach<Collider>(Shape::Box(world::kControlButtonSize));
    // The scripts above look these children up by name, so a name changed here must change there
    // too.
    Node& parts = button.Add("UnlockedStateObjects");
    parts.Add("Sprite").Attach<SpriteRenderer>("hud/button_face");
    parts.Add("Icon", {0, 0.1f}).SetLocalScale(1.08f).Attach<SpriteRenderer>(icon);
    parts.Add("ReloadSprite").SetActive(false).Attach<SpriteRenderer>("hud/button_shade");
    Node& clock = parts.Add("SquareClocks").SetActive(false);
    clock.Attach<ClockFace>();
    clock.Attach<GS_ControlPanelSquareClocksScript>();
    parts.Add("Frame").Attach<SpriteRenderer>("hud/button_frame", frame);
    const Vec2 plate = parts.Add("Plate", kCountPlace).Attach<SpriteRenderer>("hud/count_plate").Size();
    ui::Caption(parts.Add("Text"), kCountPlace, plate + Vec2{-0.1f, 0.2f}, ui::NumberLight.Sized(0.56f));
}

// Has no collider and no script, so it cannot be pressed.
void DressLockedControlButton(Node& socket, Sprite icon) {
    socket.Attach<SpriteRenderer>("hud/button_socket");
    socket.Add("Icon", {0, 0.1f}).Attach<SpriteRenderer>(icon, kBlack.WithAlpha(0.45f));
    ui::Icon(socket.Add("Lock"), {0.75f, -0.8f}, "ui/glyph/lock", 0.7f, ui::Brass);
}

Vec2 ControlButtonPlace(int column) {
    constexpr float kMargin = 0.35f;
    const float outermost =
        world::kViewHalfHeight * Screen::Aspect() - world::kControlButtonSize.x / 2 - kMargin;
    // Column -1 has to land on the outermost place, hence the extra pitch. With an outermost place
    // of 8 and a pitch of 2, columns 0 and 1 stand at -8 and -6, columns -1 and -2 at 8 and 6.
    const float x = column >= 0 ? -outermost : outermost + world::kControlButtonPitch;
    return {x + static_cast<float>(column) * world::kControlButtonPitch, world::kControlBarY};
}

}  // namespace parapet
