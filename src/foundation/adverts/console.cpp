#include "foundation/adverts/console.hpp"

#include <algorithm>
#include <limits>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/label.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scripts/time.hpp"
#include "foundation/adverts/singleton.hpp"
#include "foundation/input/layers.hpp"
#include "foundation/ui/modal_window.hpp"
#include "foundation/ui/theme.hpp"

namespace parapet {
namespace {

constexpr float kSecondsInView = 3;
constexpr float kFadeSeconds = 1;

// In the units of a view 18 high. The lines wrap at one of a few widths, the widest that finds room between
// the controls along an edge.
constexpr TextStyle kLine = ui::Small.Sized(0.32f).Right().In(ui::Paper.WithAlpha(0.65f));
constexpr float kWidths[] = {11, 8, 6};
constexpr Vec2 kPadding{0.15f, 0.02f};
constexpr float kStep = 0.25f;

// What a box of text needs, in the console's own units; with a hair to spare, so that the text never shrinks.
Vec2 BoxOf(std::string_view text, float width) {
    constexpr float kSpare = 0.02f;
    return TextLayout::Of(text, kLine, {width, 2 * ui::kViewSize}).Bounds.Size() + 2.f * kPadding + kSpare;
}

bool IsOfTheHud(const Node& node) {
    return node.Layer() == Layers::InputColliders || node.Layer() == Layers::FreezeTimeInputColliders;
}

bool Shows(const Renderer& renderer) {
    const auto* label = dynamic_cast<const Label*>(&renderer);
    return renderer.GetColor().A > 0.01f && !(label && label->GetText().empty());
}

// The controls, also those that are not ready, and the panels and texts of the HUD and of windows; but not the
// backdrops and the areas that take a drag across the view. The map and the field may be covered.
void FindObstacles(const Node& node, const Rect& view, std::vector<Rect>& obstacles) {
    if (!node.ActiveSelf())
        return;
    if (IsOfTheHud(node)) {
        const auto keep = [&](const Rect& bounds) {
            const Vec2 share = bounds.Size() / view.Size();
            if (bounds.Overlaps(view) && (share.x < 0.99f || share.y < 0.75f))
                obstacles.push_back(bounds.Grown(-0.01f));
        };
        if (const Collider* collider = node.TryGet<Collider>())
            keep(collider->Bounds());
        const Renderer* renderer = node.TryGet<Renderer>();
        if (renderer && Shows(*renderer) && renderer->Bounds().Overlaps(view)) {
            // A text's box is often much larger than the text.
            const auto* label = dynamic_cast<const Label*>(renderer);
            keep(label ? node.World().Bounds(label->Layout().Bounds) : renderer->Bounds());
        }
    }
    for (const Node* child : node.Children())
        FindObstacles(*child, view, obstacles);
}

// Along the bottom edge from the right-hand corner, then along the top, then up the right and the left edges:
// the first place where a box of `size` covers nothing of `obstacles`.
std::optional<Rect> FindRoom(const Rect& view, Vec2 size, const std::vector<Rect>& obstacles, float step) {
    const auto isFree = [&obstacles](const Rect& box) {
        return std::ranges::none_of(obstacles, [&box](const Rect& obstacle) { return obstacle.Overlaps(box); });
    };
    for (const float bottom : {view.Min.y, view.Max.y - size.y}) {
        for (float right = view.Max.x; right - size.x >= view.Min.x; right -= step) {
            if (const Rect box{{right - size.x, bottom}, {right, bottom + size.y}}; isFree(box))
                return box;
        }
    }
    for (const float left : {view.Max.x - size.x, view.Min.x}) {
        for (float bottom = view.Min.y; bottom + size.y <= view.Max.y; bottom += step) {
            if (const Rect box{{left, bottom}, {left + size.x, bottom + size.y}}; isFree(box))
                return box;
        }
    }
    return std::nullopt;
}

// The widest lines that find room. This walks the whole scene, so it is not for every frame.
std::optional<Rect> FindRoomFor(std::string_view text, const Camera& camera) {
    const float scale = camera.Size() / ui::kViewSize;
    const Rect view = camera.View();
    std::vector<Rect> obstacles;
    FindObstacles(Scenes::Root(), view, obstacles);
    for (const float width : kWidths) {
        if (const auto box = FindRoom(view, BoxOf(text, width) * scale, obstacles, kStep * scale))
            return box;
    }
    return std::nullopt;
}

}  // namespace

void ConsoleScript::Log(std::string_view log) {
    constexpr std::size_t kLongest = 200;
    if (!Text)
        return;
    const std::string kept = Text->GetText().size() > kLongest ? "" : Text->GetText();
    Text->SetText(kept + std::string(log) + "|");
    secondsLeftInView_ = kSecondsInView;
    sinceRoomFound_ = std::numeric_limits<float>::infinity();
    GO->Find("Strip").SetActive(true);
}

std::optional<Rect> ConsoleScript::RoomFor(std::string_view text) {
    if (!Camera::HasMain())
        return std::nullopt;
    return FindRoomFor(text, Camera::Main());
}

void ConsoleScript::OnCreate() {
    if (!BecomeSingleton(GO, Self()))
        return;
    Scenes::KeepAcrossLoads(Self());
    Text = Self().Find("Text").Get<Label>();
}

void ConsoleScript::OnAfterFrame() {
    constexpr float kLookAgain = 0.25f;
    secondsLeftInView_ = std::max(0.f, secondsLeftInView_ - Time::UnscaledDelta());
    Self().SetTint(kWhite.WithAlpha(std::min(1.f, secondsLeftInView_ / kFadeSeconds)));
    if (!Camera::HasMain() || secondsLeftInView_ == 0)
        return;
    const Camera& camera = Camera::Main();
    const float scale = camera.Size() / ui::kViewSize;
    const Rect view = camera.View();

    // The HUD moves with the view and seldom changes, so the place is looked for again only now and then.
    if ((sinceRoomFound_ += Time::UnscaledDelta()) >= kLookAgain || visit_ != Scenes::Visit()) {
        // Where there is none, as behind a window, it stands in the lower right-hand corner.
        const std::string& text = Text->GetText();
        const Vec2 cornerSize = BoxOf(text, kWidths[0]) * scale;
        const Rect corner{{view.Max.x - cornerSize.x, view.Min.y}, {view.Max.x, view.Min.y + cornerSize.y}};
        const Rect box = FindRoomFor(text, camera).value_or(corner);
        const Vec2 size = box.Size() / scale;
        Text->SetBox(size - 2.f * kPadding);
        GO->Find("Strip").Get<SpriteRenderer>().SetSize(size);
        placeInView_ = (box.Centre() - view.Min) / scale;
        sinceRoomFound_ = 0;
        visit_ = Scenes::Visit();
    }
    // Open windows keep the console behind them, with all else.
    const float z = ModalBackdropScript::BehindShownWindows().value_or(camera.Position().z);
    Self().SetPosition(Vec3{view.Min + placeInView_ * scale, z}).SetLocalScale(scale);
}

void BuildConsole(Node& root) {
    // The strip keeps the lines legible over a pale map.
    root.Add("Strip").SetActive(false).Attach<SpriteRenderer>("ui/solid", ui::Ink.WithAlpha(0.6f));
    root.Add("Text").Attach<Label>(kLine);
    root.Attach<ConsoleScript>();
}

}  // namespace parapet
