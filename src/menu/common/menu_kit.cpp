#include "menu/common/menu_kit.hpp"

#include "engine/graphics/camera.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/texts/main_menu_texts.hpp"

namespace parapet {

void EdgeAnchorScript::OnEnable() {
    const Camera& camera = Camera::Main();
    NewPosition = camera.Position().x + share_ * camera.HalfWidth();
    Self().SetX(NewPosition);
}

void BackButtonScript::Clicked() {
    ActivatingGOBackButtonClicked->SetActive(true);
    DeactivatingGOBackButtonClicked->SetActive(false);
    ButtonClicked();
}

void MM_WatchButtonToUnlockScript::Clicked() {
    Adverts::ShowRewarded([button = Ref(this)] {
        if (button)
            button->RewardFunc();
    });
}

namespace menu {

using Labels = MainMenuTexts::RulesTexts::LabelsInfos;

void AddHeading(Node& window, const Text& title) {
    window.Add("Shade").Attach<SpriteRenderer>("ui/solid", ui::Ink.WithAlpha(0.35f)).SetSize(ui::kWholeView);
    ui::Caption(window.Add("Heading"), {0, kTopRow}, {20, 1.9f}, ui::TitleLight.Sized(1.35f).Outlined(ui::Ink),
                title);
}

Node& AddBackButton(Node& parent) {
    Node& button = parent.Add("BackButton");
    ui::ButtonBody(button, {0, kTopRow}, ui::Square("ui/glyph/back"));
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

const Text& CaptionOf(CrewKind kind) {
    constexpr ByCrew<const Text*> kNames{&Labels::Riflemen, &Labels::Assaults, &Labels::Machinegunners,
                                         &Labels::Snipers,  &Labels::Officers, &Labels::Tanks};
    return *kNames[kind];
}

const Text& CaptionOf(SupportKind kind) {
    constexpr BySupport<const Text*> kNames{&Labels::Mortar, &Labels::Artillery, &Labels::Antitank,
                                            &Labels::Gas};
    return *kNames[kind];
}

std::string IconOf(Country country, CrewKind kind) {
    constexpr ByCountry<const char*> kCountryNames{"britian", "german", "russian"};
    constexpr ByCrew<const char*> kKindNames{"rifleman", "assault", "machinegun", "sniper", "officer", "tank"};
    return std::string("icons/crew/") + kCountryNames[country] + "_" + kKindNames[kind];
}

std::string IconOf(SupportKind kind) {
    constexpr BySupport<const char*> kKindNames{"mortar", "artillery", "antitank", "gas"};
    return std::string("icons/support/") + kKindNames[kind];
}

}  // namespace menu
}  // namespace parapet
