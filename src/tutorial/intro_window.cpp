/*
 * Builds the window that opens a tutorial, and ties it to the tutorial script on the parent node.
 * While the window is enabled, its backdrop and Begin button are on the tutorial's whitelist; when
 * it is disabled, both come off again. Begin hands control to the tutorial's StartManual and then
 * destroys the window. The battle variant adds a routine that stops game time.
 */
#include "tutorial/intro_window.hpp"

#include "campaign/hud/map_button.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "foundation/texts/tutorial_texts.hpp"
#include "foundation/ui/kit.hpp"
#include "tutorial/tutorial_script.hpp"

namespace parapet {

TutorialScript& WindowCampainTutorialIntroScript::Tutorial() const {
    return Self().Parent().Get<TutorialScript>();
}

void WindowCampainTutorialIntroScript::OnEnable() {
    Tutorial().Allow(Self().Find("Backdrop"));
    Tutorial().Allow(Self().Find("Begin"));
}

void WindowCampainTutorialIntroScript::OnDisable() {
    Tutorial().Forbid(Self().Find("Backdrop"));
    Tutorial().Forbid(Self().Find("Begin"));
}

void WindowCampainTutorialIntroScript::BeginButtonPressed() {
    // The tutorial is found through this node's parent, so it is started while the window still
    // stands.
    Tutorial().StartManual();
    Self().Destroy();
}

void TutorialGameIntroScript::OnEnable() {
    StartRoutine(HoldTimeScaleToZero());
    WindowCampainTutorialIntroScript::OnEnable();
}

void TutorialGameIntroScript::OnDisable() {
    // Time has to run again once the window is gone, since the routine left the scale at 0.
    Time::SetScale(1);
    WindowCampainTutorialIntroScript::OnDisable();
}

Routine TutorialGameIntroScript::HoldTimeScaleToZero() {
    while (true) {
        // Set anew on each frame, so a scale that something else sets does not last.
        Time::SetScale(0);
        co_await NextFrame{};
    }
}

void BuildIntroWindow(WindowCampainTutorialIntroScript& intro, const Text& side, Sprite portrait) {
    using Texts = TutorialTexts::Campain::IntroWindow;
    constexpr Vec2 kPortraitPlace{-5.3f, 0.15f};
    Node& window = intro.Self();
    ui::Modal(window, {16.4f, 9.4f}, Layers::InputColliders);
    ui::Caption(window.Add("Title"), {0, 3.45f}, {14, 1.5f}, ui::Title.Sized(1.25f),
                MainMenuTexts::NewCampainMenuTexts::Tutorial);
    ui::Rule(window.Add("Rule"), {0, 2.5f}, 14);
    ui::Panel(window.Add("Mount", kPortraitPlace), {3.4f, 3.4f}, ui::PanelStyle::Inset);
    // Scaled by its height to 3.1 units, inside the 3.4 mount: a portrait 6.2 high gets a scale of
    // 0.5.
    window.Add("Portrait", kPortraitPlace)
        .SetLocalScale(3.1f / portrait.Size().y)
        .Attach<SpriteRenderer>(portrait);

    ui::Caption(window.Add("Text"), {2.1f, kPortraitPlace.y}, {10, 3.8f}, ui::Body.Sized(0.82f).Left(),
                Texts::YouArePlayingFor() + side() + Texts::Text());
    // TutorialCampainWindowBeginButtonScript in the campaign, TutorialGameWindowBeginButtonScript in the
    // battle.
    ui::Button<MapButtonScript>(
        window.Add("Begin"), {0, -3.1f},
        {.Size = {6, 1.6f}, .Face = ui::Face::Go, .Caption = Texts::Begin, .TextSize = 0.85f},
        [&intro] { intro.BeginButtonPressed(); });
}

}  // namespace parapet
