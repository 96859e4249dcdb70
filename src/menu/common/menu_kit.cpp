/*
 * Supplies what the menu's windows share: the anchor that holds a button near the view's edge, the
 * way back out of a window, the unlocking by video, and the common heading and captions.
 */
#include "menu/common/menu_kit.hpp"

#include "engine/graphics/camera.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/texts/main_menu_texts.hpp"

namespace parapet {

void EdgeAnchorScript::OnEnable() {
    const Camera& camera = Camera::Main();
    // With a half width of 16 and a share of 0.92 the node stands 14.72 to the right of the
    // camera.
    NewPosition = camera.Position().x + share_ * camera.HalfWidth();
    Self().SetX(NewPosition);
}

void BackButtonScript::Clicked() {
    ActivatingGOBackButtonClicked->SetActive(true);
    DeactivatingGOBackButtonClicked->SetActive(false);
    // Runs last, when the two objects have already changed over.
    ButtonClicked();
}

void MM_WatchButtonToUnlockScript::Clicked() {
    // The video may end after the button is gone, so the handler keeps a Ref and checks it before
    // it rewards.
    Adverts::ShowRewarded([button = Ref(this)] {
        if (button)
            button->RewardFunc();
    });
}

namespace menu {

void AddHeading(Node& window, const Text& title) {
    window.Add("Shade").Attach<SpriteRenderer>("ui/solid", ui::Ink.WithAlpha(0.35f)).SetSize(ui::kWholeView);
    ui::Caption(window.Add("Heading"), {0, kTopRow}, {20, 1.9f}, ui::TitleLight.Sized(1.35f).Outlined(ui::Ink),
                title);
}

Node& AddBackButton(Node& parent) {
    Node& button = parent.Add("BackButton");
    ui::ButtonBody(button, {0, kTopRow}, ui::Square("ui/glyph/back"));
    // Replaces the x of 0 given above. The caller still has to attach the script that handles the
    // click.
    button.Attach<EdgeAnchorScript>(-EdgeAnchorScript::kCorner);
    return button;
}

ui::ButtonLook UnlockLook(Vec2 size) {
    return {.Size = size, .Caption = MainMenuTexts::Unlock, .Icon = "icons/video", .TextSize = 0.62f};
}

const Text& CaptionOf(Front front) {
    using Texts = MainMenuTexts::NewCampainMenuTexts;
    return front == Front::West ? Texts::WestFront : Texts::EastFront;
}

}  // namespace menu
}  // namespace parapet
