/*
 * Lays out a tutorial message and, after each frame, places it together with an arrow and a frame
 * on the current target. Show measures the text and stores the panel's size and wanted height;
 * PointAt and KeepClearOf store what must stay visible. OnAfterFrame turns those into positions:
 * PlacePointer puts the arrow beside the target or at the edge of an open window or of the view,
 * and PlaceBeside finds a height for the panel. Show clears the target, so PointAt has to come
 * after it.
 */
#include "tutorial/message_panel.hpp"

#include <glm/common.hpp>

#include "engine/graphics/camera.hpp"
#include "foundation/ui/kit.hpp"

namespace parapet {
namespace {

// The widest panel leaves both of the map's side panels in sight.
constexpr Vec2 kTextBox{20, 5};
constexpr Vec2 kPadding{1.6f, 0.8f};
constexpr float kSpriteRoom = 2.6f;
constexpr float kShadowWidth = 1.1f;
constexpr float kGap = 0.12f;
constexpr float kDodgeRate = 12;

constexpr float kArrowLength = 1.5f;
constexpr float kBob = 0.3f;
constexpr float kBobsPerSecond = 1.3f;
constexpr float kFrameMargin = 0.22f;

Rect Joined(const Rect& one, const Rect& other) {
    return {glm::min(one.Min, other.Min), glm::max(one.Max, other.Max)};
}

// The arrow comes from the middle of the view, and from above where it has the choice.
Vec2 SideOfArrow(const Rect& target, const Rect& view) {
    constexpr float kEdge = 4;
    // The view without a border of 4 units. A target above it gets its arrow from below, one to
    // the left of it gets its arrow from the right, so the arrow has room inside the view.
    const Rect middle = view.Grown(-kEdge);
    const Vec2 centre = target.Centre();
    if (centre.y > middle.Max.y)
        return {0, -1};
    if (centre.y < middle.Min.y || middle.Contains(centre))
        return {0, 1};
    return {centre.x < middle.Min.x ? 1 : -1, 0};
}

// From 0 to 1 and back, in real time: most steps are taken while the game stands still.
float Pulse() {
    constexpr double kFramesPerSecond = 60;
    // Only the fraction of a turn is kept, which keeps the angle small however long the game runs.
    // Frame 60 is at 1.3 turns, so 0.3 is used.
    const double turns = std::fmod(Time::FrameCount() / kFramesPerSecond * kBobsPerSecond, 1);
    return (1 + Direction(360 * static_cast<float>(turns)).y) / 2;
}

}  // namespace

void TutorialMessageScript::Build(Node& root, float height, float z) {
    Node& holder = root.Add("Guide", {0, height}, z);
    Node& pointer = holder.Add("Pointer").SetActive(false);
    pointer.Add("Frame").Attach<SpriteRenderer>("tutorial/frame");
    pointer.Add("Arrow").Attach<SpriteRenderer>("tutorial/arrow");

    Node& message = holder.Add("Message");
    message.Attach<TutorialMessageScript>();
    Node& panel = message.Add("Panel").SetActive(false);
    panel.Add("Shadow", {0, -0.12f}).Attach<SpriteRenderer>("ui/shadow");
    ui::Panel(panel.Add("Paper"), kPadding, ui::PanelStyle::Dark);
    ui::Caption(panel.Add("Text"), {}, kTextBox, ui::BodyLight.Sized(0.74f));
    panel.Add("Sprite").Attach<SpriteRenderer>("tutorial/slider_hint");
}

void TutorialMessageScript::Show(std::string_view text, float localPosY, bool enableSprite) {
    target_ = nullptr;
    wantedY_ = localPosY;
    // Makes the next placement a jump; later ones glide.
    isNew_ = true;

    Node& panel = Self().Find("Panel").SetActive(!text.empty());
    const float spriteRoom = enableSprite ? kSpriteRoom : 0;
    Label& label = panel.Find("Text").SetLocalPosition(Vec2{spriteRoom / 2, 0}).Get<Label>();
    // The box is narrowed by the sprite's room before the text is laid out, so the text wraps
    // early enough to leave that room. The panel then fits the measured text, not the box: a text
    // of 10 by 1 with the sprite gives 14.2 by 1.8.
    const Vec2 textSize = label.SetBox(kTextBox - Vec2{spriteRoom, 0}).SetText(text).Layout().Bounds.Size();
    size_ = textSize + kPadding + Vec2{spriteRoom, 0};
    panel.Find("Paper").Get<SpriteRenderer>().SetSize(size_);
    panel.Find("Shadow").Get<SpriteRenderer>().SetSize(size_ + kShadowWidth);
    panel.Find("Sprite").SetActive(enableSprite).SetLocalPosition(Vec2{-(textSize.x + kPadding.x / 4) / 2, 0});
}

void TutorialMessageScript::PointAt(Node& target) {
    target_ = target;
}

void TutorialMessageScript::OnAfterFrame() {
    const bool points = target_ && target_->ActiveInHierarchy();
    Node& pointer = Self().Parent().Find("Pointer").SetActive(points);
    const std::optional<Rect> window = OpenWindow();
    // An open window goes first. Where the panel fits neither above nor below it, the panel at
    // least avoids the target, and failing that it takes the wanted height.
    std::optional<float> y = window ? PlaceBeside(*window) : std::nullopt;
    if (points) {
        const Rect marked = PlacePointer(pointer);
        if (!y)
            y = PlaceBeside(marked);
    }
    // At 60 frames a second the panel covers a fifth of the remaining way in each frame. The cap
    // at 1 keeps a long frame from carrying it past its goal. Unscaled time lets it move while the
    // game is stopped.
    const float share = std::exchange(isNew_, false) ? 1 : std::min(kDodgeRate * Time::UnscaledDelta(), 1.f);
    Self().SetLocalPosition(Vec2{0, Lerp(Self().LocalPosition().y, y.value_or(wantedY_), share)});
}

Rect TutorialMessageScript::Local(const Rect& world) const {
    const Affine& parent = Self().Parent().World();
    // Two corners are enough only as long as the parent is neither rotated nor mirrored.
    return {parent.InversePoint(world.Min), parent.InversePoint(world.Max)};
}

std::optional<Rect> TutorialMessageScript::OpenWindow() const {
    if (!window_ || !window_->ActiveInHierarchy())
        return std::nullopt;
    return Local(window_->Get<Renderer>().Bounds());
}

// Returns the room that the target and its arrow take.
Rect TutorialMessageScript::PlacePointer(Node& pointer) const {
    const Collider* collider = target_->TryGet<Collider>();
    // The collider's bounds come first; a target without a collider must have a renderer.
    const Rect target =
        Local(collider ? collider->Bounds() : target_->Get<Renderer>().Bounds()).Grown(kFrameMargin);
    const Rect view = Local(Camera::Main().View());
    const float pulse = Pulse();

    // A frame would sit badly on a hexagon or a round button.
    const bool isBox = !collider || collider->LocalShape().Count == 4;
    Node& frame = pointer.Find("Frame").SetActive(isBox).SetLocalPosition(target.Centre());
    frame.Get<SpriteRenderer>().SetSize(target.Size()).SetAlpha(Lerp(1.f, 0.45f, pulse));

    Vec2 side = SideOfArrow(target, view);
    Vec2 tip = target.Centre() + side * target.Size() / 2.f;
    if (const std::optional<Rect> window = OpenWindow()) {
        // With a window open the arrow sits at the window's left or right edge, level with the
        // target, on the side where the target lies.
        const bool isLeft = target.Max.x < window->Centre().x + kFrameMargin;
        side = {isLeft ? -1 : 1, 0};
        tip = {isLeft ? window->Min.x : window->Max.x, target.Centre().y};
    } else if (!view.Contains(target.Centre())) {
        const Rect edge = view.Grown(-kBob);
        // The tip is held inside the view and the centre is outside it, so the distance divided by
        // below is not zero. The side then leads from the target into the view.
        tip = glm::clamp(target.Centre(), edge.Min, edge.Max);
        side = (tip - target.Centre()) / Distance(tip, target.Centre());
    }
    pointer.Find("Arrow").SetLocalAngle(AngleOf(-side)).SetLocalPosition(tip + side * kBob * pulse);
    // Covers the whole swing, 1.8 units out from the tip, and not just the present position, so
    // the message does not move with the pulse.
    const Rect arrow = Rect::Around(tip + side * (kArrowLength + kBob) / 2.f, Vec2{kArrowLength + kBob});
    return view.Overlaps(target) ? Joined(target, arrow) : arrow;
}

// The height nearest to the wanted one at which the panel is in view and off the obstacle.
std::optional<float> TutorialMessageScript::PlaceBeside(const Rect& obstacle) const {
    const Rect view = Local(Camera::Main().View());
    const float reach = size_.y / 2 + kGap;
    const float lowest = view.Min.y + reach;
    const float highest = view.Max.y - reach;
    const float wanted = Clamp(wantedY_, lowest, highest);
    if (!Rect::Around({0, wanted}, size_).Overlaps(obstacle))
        return wanted;

    std::optional<float> best;
    // Just above or just below the obstacle. With a panel 2 high, an obstacle from 1 to 3 and a
    // wanted height of 1.33, the choices are 4.12 and -0.12, and -0.12 is nearer. Neither counts
    // if it would leave the view, and then there is no result.
    for (const float y : {obstacle.Max.y + reach, obstacle.Min.y - reach}) {
        if (y >= lowest && y <= highest && (!best || std::abs(y - wanted) < std::abs(*best - wanted)))
            best = y;
    }
    return best;
}

}  // namespace parapet
