#include "foundation/adverts/console.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "foundation/adverts/singleton.hpp"
#include "foundation/ui/theme.hpp"

namespace parapet {

void ConsoleScript::Log(std::string_view log) {
    constexpr std::size_t kLongest = 200;
    if (!Text)
        return;
    const std::string kept = Text->GetText().size() > kLongest ? "" : Text->GetText();
    Text->SetText(kept + std::string(log) + "|");
}

void ConsoleScript::OnCreate() {
    if (!BecomeSingleton(GO, Self()))
        return;
    Scenes::KeepAcrossLoads(Self());
    Text = Self().Find("Text").Get<Label>();
}

void ConsoleScript::OnAfterFrame() {
    if (!Camera::HasMain())
        return;
    const Camera& camera = Camera::Main();
    const Rect view = camera.View();
    Self()
        .SetPosition({view.Max.x, view.Min.y, camera.Position().z})
        .SetLocalScale(camera.Size() / ui::kViewSize);
}

void BuildConsole(Node& root) {
    root.Add("Text", {-0.15f, 0.13f})
        .Attach<Label>(ui::BodyLight.Sized(0.2f).Right().In(ui::Paper.WithAlpha(0.22f)));
    root.Attach<ConsoleScript>();
}

}  // namespace parapet
