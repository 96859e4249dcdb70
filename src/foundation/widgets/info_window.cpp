#include "foundation/widgets/info_window.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/input/input_controller.hpp"

namespace parapet {
namespace {

constexpr float kShowTime = 3;
constexpr float kFadeTime = 1;

// In half-heights of the view above its bottom edge, and in front of the camera.
constexpr float kHeight = 0.3f;
constexpr float kDistance = 0.4f;

bool PointerHeldStill() {
    return !InputControllerScript::MouseOrTouchUpCurrentState &&
           !InputControllerScript::IsMouseOrTouchMovedWhilePressed;
}

}  // namespace

void InfoWindowScript::OnCreate() {
    Text = Self().Find("Text").Get<Label>();
    SR = Self().Find("Background").Get<SpriteRenderer>();
    SRstartColor = SR->GetColor();
    TextStartColor = Text->GetColor();
}

void InfoWindowScript::Activate() {
    Self().SetLocalScale(Self().LocalScale() * (Camera::Main().HalfWidth() / SR->Bounds().Size().x));
    SR->SetColor(SRstartColor);
    Text->SetColor(TextStartColor);
    StopAllRoutines();
    StartRoutine(ShowAndFade());
}

Routine InfoWindowScript::ShowAndFade() {
    for (float left = kShowTime - Time::UnscaledDelta(); left > 0; left -= Time::UnscaledDelta())
        co_await EndOfFrame{};
    for (float left = kFadeTime - Time::UnscaledDelta(); left > 0; left -= Time::UnscaledDelta()) {
        SR->SetAlpha(left / kFadeTime);
        Text->SetAlpha(Text->GetColor().A * left / kFadeTime);
        co_await EndOfFrame{};
    }
    Self().Destroy();
}

Routine InfoWindowLauncherScript::MouseHoldedForOpenInfoWindow(std::string infoWindowNewText, float openingTime,
                                                               Ref<Node> parentTR) {
    OpeningTime = openingTime;
    while (OpeningTime > Time::UnscaledDelta()) {
        if (!PointerHeldStill())
            co_return;
        OpeningTime -= Time::UnscaledDelta();
        co_await EndOfFrame{};
    }
    ActivateInfoWindow(infoWindowNewText, *parentTR);
}

void InfoWindowLauncherScript::ActivateInfoWindow(std::string_view infoWindowNewText, Node& parentTR) {
    // One that is on its way out, or that was hidden with its parent, could not be shown again.
    if (InfoWindowGO && !InfoWindowGO->ActiveInHierarchy())
        InfoWindowGO->Destroy();
    if (!InfoWindowGO || InfoWindowGO->Doomed()) {
        const Camera& camera = Camera::Main();
        const Vec3 place = camera.Position() + Vec3{0, (kHeight - 1) * camera.Size(), kDistance};
        InfoWindowGO = Prefabs::Make(InfoWindowScript::kTemplate, &parentTR, place);
        infoWindowScript = InfoWindowGO->Get<InfoWindowScript>();
    }
    infoWindowScript->SetText(infoWindowNewText);
    infoWindowScript->Activate();
}

}  // namespace parapet
