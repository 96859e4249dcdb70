/*
 * Lays out the first screen: the title, two corner buttons, a row of game buttons and a lower row,
 * all below one panel. The game buttons come from a table that ties each caption to the name of a
 * window. A press passes that name to `MainMenuScript::OpenWindow`, which shows the window and
 * hides this panel. The rules go another way, since their window is made from a prefab on demand.
 * The other working buttons act directly through `Language`, `Adverts` or `Application`.
 */
#include "menu/main_buttons.hpp"

#include "engine/platform/application.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "menu/common/menu_kit.hpp"
#include "menu/main_menu.hpp"
#include "menu/rules/rules_window.hpp"

namespace parapet {
namespace {

// The share of the view's half width at which the two corner buttons stand.
constexpr float kCorner = 1 - 0.1333f;
constexpr float kCornerRow = 7.4f;
constexpr float kGamesRow = -5.35f;
constexpr float kLowerRow = -7.65f;

// The three ways to play. Each button opens its window: CampainButtonScript, SingleGameButtonScript and
// MM_BattleOfAttrictionButtonScript, one per row.
struct GameButton {
    const char* Name;
    const Text& Caption;
    const char* Icon;
    // Must match the name of a node that `BuildMainMenu` adds under "Windows", because
    // `OpenWindow` finds the window by this string.
    const char* Window;
};

constexpr GameButton kGameButtons[] = {
    {"CampainButton", MainMenuTexts::CampainButton, "icons/planner", "CampainWindow"},
    {"SingleGameButton", MainMenuTexts::SingleGameButton, "menu/single_game", "SingleGameFrontSelectionWindow"},
    {"BattleOfAttrictionButton", MainMenuTexts::Attriction, "menu/endless_battle", "BattleOfAttrictionWindow"},
};

// Shows the flag of the chosen language, and steps to the next. The labels follow by themselves.
class ChangeLanguageButtonScript final : public ButtonScript {
    // Indexed by `Language::SelectedLanguageIndex`, so the order must be that of the languages. If
    // `Language::Count` grows and no flag is added, the last entry becomes a null pointer and the
    // compiler does not complain.
    static constexpr std::array<const char*, Language::Count> FlagsSprites{"flags/britian", "flags/russian",
                                                                           "flags/spain"};

    // The pressed colour is derived from the normal one at half shade. The renderer is attached
    // without a sprite, so `UpdateLanguage` also gives the button its first flag.
    void OnEnable() override {
        constexpr float kPressedShade = 0.5f;
        ButtonScript::OnEnable();
        PressedButtonColor = NotPressedButtonColor.Shaded(kPressedShade);
        UpdateLanguage();
    }

    void Clicked() override {
        // The remainder wraps the step: with a count of 3, index 2 leads to (2 + 1) % 3 = 0, the
        // first language again.
        Language::SetLanguageAndInit((Language::SelectedLanguageIndex + 1) % Language::Count);
        UpdateLanguage();
    }

    // `at` throws on an index outside the table instead of reading past its end.
    void UpdateLanguage() { SR->SetSprite(Sprite::Load(FlagsSprites.at(Language::SelectedLanguageIndex))); }
};

class MainMenuRulesButtonScript final : public ButtonScript {
    void Clicked() override {
        // The rules have no node under "Windows", so `OpenWindow` cannot show them; the main
        // buttons are therefore hidden here by hand.
        Prefabs::Make(RulesWindowScript::kTemplate);
        MainMenuScript::MainButtons().SetActive(false);
    }
};

// A video that pays the player nothing.
class WatchAdButtonScript final : public ButtonScript {
    void Clicked() override { Adverts::ShowRewarded({}); }
};

class TelegramButtonScript final : public ButtonScript {
    void Clicked() override { Application::OpenLink(BuildSettings::ChannelLink); }
};

class QuitButtonScript final : public ButtonScript {
    void Clicked() override { Application::Quit(); }
};

// The shadow and the name share word, box and size, so a change reaches both; only colour and
// offset differ.
void AddTitle(Node& title) {
    constexpr TextStyle kName = ui::Title.Sized(3.7f);
    constexpr Vec2 kBox{24, 4.6f};
    constexpr std::string_view kWord = "PARAPET";
    ui::Caption(title.Add("Shadow"), {0.07f, -0.12f}, kBox, kName.In(kBlack.WithAlpha(0.6f)), kWord);
    ui::Caption(title.Add("Name"), {}, kBox, kName.In(ui::Paper), kWord);
    title.Add("Rule", {0, -2.2f}).SetLocalScale(1.35f).Attach<SpriteRenderer>("menu/title_rule");
    // Stands at the height of the rule, -2.2, so the two have to be moved together.
    ui::Caption(title.Add("Years"), {0, -2.2f}, {4.6f, 1.2f}, ui::TitleLight.Sized(0.78f).Outlined(ui::Ink),
                "1914 – 1918");
}

void AddCornerButtons(Node& panel) {
    Node& link = panel.Add("TelegramButton");
    ui::Button<TelegramButtonScript>(link, {0, kCornerRow}, ui::Square("menu/glyph/link"));
    // The anchor takes a share of the half width, negative for the left. With a half width of 15,
    // the two buttons stand at about -13 and 13.
    link.Attach<EdgeAnchorScript>(-kCorner);

    // Put together by hand, because its face is the flag itself and not one of the kit's. The
    // script draws through the renderer as soon as it is enabled, so the renderer goes on first.
    Node& language = panel.Add("ChangeLanguageButton", {0, kCornerRow}).SetLocalScale(1.15f);
    language.Attach<SpriteRenderer>();
    language.Attach<Collider>(Shape::Box({2, 1.6f}));
    language.Attach<ChangeLanguageButtonScript>();
    language.Attach<EdgeAnchorScript>(kCorner);
}

void AddLowerRow(Node& panel) {
    constexpr Vec2 kSize{4.7f, 1.4f};
    ui::Button<MainMenuRulesButtonScript>(panel.Add("RulesButton"), {-11.4f, kLowerRow},
                                          {.Size = kSize, .Caption = MainMenuTexts::Rules});

    // MultiplayerButtonScript: only a label, since there is no play over a network.
    Node& online = panel.Add("MultiplayerButton");
    ui::ButtonBody(online, {-6.3f, kLowerRow},
                   {.Size = kSize, .Caption = MainMenuTexts::MultiplayerButton, .Icon = "ui/glyph/lock"});
    // The body brings a collider along; it is switched off so that the label takes no presses.
    online.Get<Collider>().SetEnabled(false);
    online.SetTint(kWhite.Shaded(0.5f));

    ui::Button<WatchAdButtonScript>(
        panel.Add("WatchAdButton"), {2.55f, kLowerRow},
        {.Size = {12.2f, kSize.y}, .Caption = MainMenuTexts::WatchAdButton, .Icon = "icons/video"});
    ui::Button<QuitButtonScript>(panel.Add("QuitButton"), {11.4f, kLowerRow},
                                 {.Size = kSize, .Caption = MainMenuTexts::QuitButton});
}

}  // namespace

void SettingsButtonScript::Clicked() {
    MainMenuScript::OpenWindow("SettingsWindow");
}

void BuildMainButtons(Node& panel) {
    constexpr Vec2 kSize{8.9f, 2.4f};
    constexpr float kPitch = 9.3f;
    AddTitle(panel.Add("Title", {0, 6.2f}));
    AddCornerButtons(panel);

    // Three buttons end up at -9.3, 0 and 9.3, centred on the panel. The pitch is 0.4 more than
    // the width, which is the gap between neighbours. Another table entry would need a new
    // starting point.
    float x = -kPitch;
    for (const GameButton& game : kGameButtons) {
        // The action keeps a reference to the table's element, not a copy. That holds because
        // `kGameButtons` lasts as long as the program.
        ui::Button<ActionButtonScript>(panel.Add(game.Name), {x, kGamesRow},
                                       {.Size = kSize,
                                        .Face = ui::Face::Paper,
                                        .Caption = game.Caption,
                                        .Icon = game.Icon,
                                        .TextSize = 0.95f},
                                       [&game] { MainMenuScript::OpenWindow(game.Window); });
        x += kPitch;
    }
    AddLowerRow(panel);
}

}  // namespace parapet
