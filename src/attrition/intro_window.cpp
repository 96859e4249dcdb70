/*
 * Builds the intro window and stops the battle for as long as the window exists. The halt hangs on
 * the script's life: OnStart sets the time scale to 0 and lets only modal input through, and
 * OnDestroy undoes both. The Begin button therefore has just to destroy the window.
 */
#include "attrition/intro_window.hpp"

#include "battle/field/all.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/texts/battlefield_scene_texts.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "foundation/texts/tutorial_texts.hpp"
#include "foundation/ui/kit.hpp"

namespace parapet {

void AtrictionModeWindowIntroScript::InstantiateMe() {
    Prefabs::Make(kTemplate, &ALL::UI());
}

void AtrictionModeWindowIntroScript::OnStart() {
    Time::SetScale(0);
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::ModalMask);
}

// Sets fixed values and does not restore those found in OnStart, so a different time scale from
// before the window is lost. Hiding the window instead of destroying it would leave the battle
// frozen.
void AtrictionModeWindowIntroScript::OnDestroy() {
    Time::SetScale(1);
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::NormalMask);
}

void AtrictionModeWindowIntroScript::Build(Node& root) {
    constexpr Vec2 kBeginPlace{0, -5.5f};
    root.SetLocalPosition(Vec3{0, -0.9f, -0.2f});
    ui::Modal(root, {24, 14});
    ui::Caption(root.Add("Title"), {0, 5.7f}, {20, 1.4f}, ui::Title, MainMenuTexts::Attriction);
    ui::Rule(root.Add("Rule"), {0, 4.7f}, 14);
    ui::Caption(root.Add("Text"), {0, 0}, {21.4f, 8.6f}, ui::Body.Sized(0.74f).Left(),
                BattlefieldSceneTexts::AtrictionModeTexts::IntroMessage);
    // AtrictionModeWindowBeginButtonScript: closing the window lets the battle run.
    ui::Button<ActionButtonScript>(
        root.Add("Begin"), kBeginPlace,
        {.Face = ui::Face::Go, .Caption = TutorialTexts::Campain::IntroWindow::Begin}, BeginButtonPressed);
    // A sibling of the Begin button, placed two units left of its centre. The glyph must keep the
    // name "CheckMark", by which SetCheck finds it.
    Node& tick = root.Add("CheckMarkButton", kBeginPlace + Vec2{-2, 0});
    ui::Icon(tick.Add("CheckMark"), {}, "ui/glyph/check", 0.8f, ui::Paper);
    tick.Attach<AtrictionModeWindowCheckMarkButtonScript>();
    root.Attach<AtrictionModeWindowIntroScript>();
}

}  // namespace parapet
