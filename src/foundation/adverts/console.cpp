#include "foundation/adverts/console.hpp"

#include <algorithm>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scripts/time.hpp"
#include "foundation/adverts/singleton.hpp"
#include "foundation/ui/theme.hpp"

namespace parapet {
namespace {

constexpr float kStripHeight = 0.36f;
constexpr float kMargin = 0.15f;
constexpr float kSecondsInView = 3;
constexpr float kFadeSeconds = 1;

}  // namespace

void ConsoleScript::Log(std::string_view log) {
    constexpr std::size_t kLongest = 200;
    if (!Text)
        return;
    const std::string kept = Text->GetText().size() > kLongest ? "" : Text->GetText();
    Text->SetText(kept + std::string(log) + "|");
    secondsLeftInView_ = kSecondsInView;

    const Vec2 size{Text->LocalBounds().Size().x + 2 * kMargin, kStripHeight};
    Node& strip = GO->Find("Strip").SetActive(true).SetLocalPosition(Vec2{-size.x, size.y} / 2.f);
    strip.Get<SpriteRenderer>().SetSize(size);
}

void ConsoleScript::OnCreate() {
    if (!BecomeSingleton(GO, Self()))
        return;
    Scenes::KeepAcrossLoads(Self());
    Text = Self().Find("Text").Get<Label>();
}

void ConsoleScript::OnAfterFrame() {
    secondsLeftInView_ = std::max(0.f, secondsLeftInView_ - Time::UnscaledDelta());
    Self().SetTint(kWhite.WithAlpha(std::min(1.f, secondsLeftInView_ / kFadeSeconds)));
    if (!Camera::HasMain())
        return;
    const Camera& camera = Camera::Main();
    const Rect view = camera.View();
    Self()
        .SetPosition({view.Max.x, view.Min.y, camera.Position().z})
        .SetLocalScale(camera.Size() / ui::kViewSize);
}

void BuildConsole(Node& root) {
    // The strip keeps the line legible over a pale map.
    root.Add("Strip").SetActive(false).Attach<SpriteRenderer>("ui/solid", ui::Ink.WithAlpha(0.6f));
    root.Add("Text", {-kMargin, kStripHeight / 2})
        .Attach<Label>(ui::Small.Sized(0.32f).Right().In(ui::Paper.WithAlpha(0.65f)));
    root.Attach<ConsoleScript>();
}

}  // namespace parapet
