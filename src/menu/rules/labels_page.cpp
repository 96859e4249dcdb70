/*
 * Builds a rules page of three titled rows of cards from constant tables. BuildLabelsPage hands
 * each table to BuildGroup, which gives every card a collider and a script that keeps the message
 * of its row. Pressing a card starts a routine that is given that message, and enabling the page
 * shows a general one. Both use RulesWindowScript::TR, which RulesWindowScript::OnCreate has to
 * set first.
 */
#include "foundation/texts/main_menu_texts.hpp"
#include "foundation/widgets/info_window.hpp"
#include "menu/common/menu_kit.hpp"
#include "menu/rules/rules_pages.hpp"
#include "menu/rules/rules_window.hpp"

namespace parapet {
namespace {

using Texts = MainMenuTexts::RulesTexts::LabelsInfos;

// The texts are held by reference, so these constexpr tables can only name texts of static storage
// duration.
struct Item {
    const char* Name;
    const char* Icon;
    const Text& Caption;
    const Text& Message;
};

// RulesRiflemanInfoButtonScript, RulesAssaultInfoButtonScript, RulesMachinegunInfoButtonScript,
// RulesSniperInfoButtonScript, RulesOfficerInfoButtonScript and RulesTankInfoButtonScript, one per row.
constexpr Item kTroops[] = {
    {"RulesRiflemanInfoButton", "icons/crew/britian_rifleman", Texts::Riflemen, Texts::RiflemansInfo},
    {"RulesAssaultInfoButton", "icons/crew/german_assault", Texts::Assaults, Texts::AssaultsInfo},
    {"RulesMachinegunInfoButton", "icons/crew/russian_machinegun", Texts::Machinegunners,
     Texts::MachinegunnersInfo},
    {"RulesSniperInfoButton", "icons/crew/britian_sniper", Texts::Snipers, Texts::SnipersInfo},
    {"RulesOfficerInfoButton", "icons/crew/german_officer", Texts::Officers, Texts::OfficersInfo},
    {"RulesTankInfoButton", "icons/crew/britian_tank", Texts::Tanks, Texts::TanksInfo},
};

// RulesMortarInfoButtonScript, RulesArtilleryInfoButtonScript, RulesAntitankInfoButtonScript and
// RulesGasInfoButtonScript.
constexpr Item kSupports[] = {
    {"RulesMortarInfoButton", "icons/support/mortar", Texts::Mortar, Texts::MortarInfo},
    {"RulesArtilleryInfoButton", "icons/support/artillery", Texts::Artillery, Texts::ArtilleryInfo},
    {"RulesAntitankInfoButton", "icons/support/antitank", Texts::Antitank, Texts::AntitankInfo},
    {"RulesGasInfoButton", "icons/support/gas", Texts::Gas, Texts::GasInfo},
};

// RulesMinesInfoButtonScript, RulesTrenchesInfoButtonScript and RulesIntellegenceInfoButtonScript.
constexpr Item kOthers[] = {
    {"RulesMinesInfoButton", "icons/mine", Texts::Mines, Texts::MinesInfo},
    {"RulesTrenchesInfoButton", "icons/trench", Texts::Trenches, Texts::TrenchesInfo},
    {"RulesIntellegenceInfoButton", "icons/intellegence", Texts::Intellegence, Texts::IntellegenceInfo},
};

// An item that explains itself when it is held.
class RulesLabelInfoButtonScript final : public UIButtonsScript {
public:
    explicit RulesLabelInfoButtonScript(const Text& message) : Message(message) {}

private:
    void MouseDown() override {
        constexpr float kHoldTime = 0.2f;
        // Message() is called at the press and not when the card is built, so the text is fetched
        // anew each time.
        StartRoutine(InfoWindowLauncherScript::MouseHoldedForOpenInfoWindow(Message(), kHoldTime,
                                                                            RulesWindowScript::TR));
    }

    void MouseUp() override {}

    const Text& Message;
};

// Tells how the page is used, whenever it is turned to.
class LabelInfoGOScript final : public Script {
    // Turning to the page calls SetActive(true) on it, which leads here. TR is dereferenced, so
    // the window must exist by then.
    void OnEnable() override {
        InfoWindowLauncherScript::ActivateInfoWindow(Texts::OnEnableMessage(), *RulesWindowScript::TR);
    }
};

// A title with a row of cards below it, centred on `group`.
void BuildGroup(Node& group, const Text& title, std::span<const Item> items, Vec2 cardSize) {
    const float pitch = cardSize.x + 0.2f;
    ui::Caption(group.Add("Title"), {0, cardSize.y / 2 + 0.8f}, {9, 1.4f}, ui::Title.Sized(0.95f), title);

    // The row is centred by starting half its span to the left. Six cards 4 wide have a pitch of
    // 4.2, so their centres run from -10.5 to 10.5 and their edges reach 12.5 either way, inside
    // the sheet of 27.
    float x = -pitch * static_cast<float>(items.size() - 1) / 2;
    for (const Item& item : items) {
        Node& card = group.Add(item.Name, {x, 0});
        ui::Panel(card, cardSize, ui::PanelStyle::Inset);
        ui::Icon(card.Add("Icon"), {0, 0.45f}, item.Icon, cardSize.y - 1.5f);
        // The caption sits 0.6 above the lower edge of the card, whatever its height: at -1.8 on a
        // card 4.8 high.
        ui::Caption(card.Add("Text"), {0, 0.6f - cardSize.y / 2}, {cardSize.x - 0.2f, 0.9f},
                    ui::Heading.Sized(0.58f), item.Caption);
        card.Attach<Collider>(Shape::Box(cardSize));
        card.Attach<RulesLabelInfoButtonScript>(item.Message);
        x += pitch;
    }
}

}  // namespace

void BuildLabelsPage(Node& page) {
    constexpr Vec2 kSmallCard{3.25f, 3.9f};
    page.Attach<LabelInfoGOScript>();
    BuildGroup(page.Add("Troops", {0, 4}), Texts::TroopsTitle, kTroops, {4, 4.8f});
    BuildGroup(page.Add("Support", {-5.7f, -2.25f}), Texts::SupportTitle, kSupports, kSmallCard);
    // The two lower groups are placed off centre so that together they span the same width as the
    // troops, from about -12.5 to 12.5, with a gap between 1.1 and 2.345. Adding an item or
    // resizing the cards means moving both.
    BuildGroup(page.Add("Other", {7.42f, -2.25f}), Texts::OtherTitle, kOthers, kSmallCard);

    // The pop-up opens over this.
    constexpr TextStyle kHint{Font::Italic, 0.66f, ui::Faded};
    // At -6 the hint lies between the lower cards, which end at -4.2, and the page dots at -7.58.
    ui::Caption(page.Add("Hint"), {0, -6}, {14, 2}, kHint, Texts::OnEnableMessage);
}

}  // namespace parapet
