/*
 * Fills the upgrade menu's board with a start hexagon and, for each upgrade line, a row of
 * hexagons. A bought hexagon keeps its state in the player's saved record, at the index it has
 * under its line's node. The last one of a line with a subject also unlocks that subject, on the
 * HUD too, and reveals a group of buttons. Those buttons sell steps of the subject's statistics,
 * and they look at the money and the limits again whenever the money changes, a step is bought or
 * they are shown.
 */
#include "attrition/upgrades/battle_upgrades.hpp"

#include "attrition/attrition_controller.hpp"
#include "attrition/attrition_hud.hpp"
#include "attrition/upgrades/stat_offers.hpp"
#include "attrition/upgrades/upgrade_lines.hpp"
#include "campaign/upgrades/hexagon.hpp"
#include "campaign/upgrades/menu_board.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/texts/battlefield_scene_texts.hpp"
#include "foundation/ui/kit.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

using Texts = BattlefieldSceneTexts::AtrictionModeTexts::UpgradeMenu;

constexpr int kHexagonCost = 300;
// GS_AM_UM_UpgradeButtonParentControllerScript: the group of a line's statistic buttons, shown once its last
// hexagon is bought.
constexpr const char* kButtonGroup = "UpgradeButtons";

AtrictionDataForSave& Record() {
    return AtrictionModeControllerScript::PlayerRecord();
}

// The start hexagon, or, given a line, the one at its node's sibling index:
// GS_AM_HexagonStartButtonScript without a line, and with one
// GS_AM_HexagonZeroUpgradeBehaviourScript, whose states are those of GS_AM_HexagonClassicBehaviourScript.
class GS_AM_HexagonScript final : public UM_HexagonScript {
public:
    // A null line marks the start hexagon, which is visible at once; those of the lines follow the
    // classic behaviour.
    GS_AM_HexagonScript(UpgradeShop& shop, const UpgradeLine* line)
        : UM_HexagonScript(shop, line ? kClassicBehaviour : kShownFromTheStart), line_(line) {}

private:
    // The parent's name makes the hexagon's name unique, since each line numbers its own from 0:
    // the fourth in the money line is "Money(3)".
    void OnCreate() override {
        Init(Self().Parent().Name() + Self().Name(), Texts::Price() + ToText(kHexagonCost) + ".", kHexagonCost);
    }

    // Returns a reference into the saved record, so a state written through it is stored there.
    // The index is right just as long as the line's node holds nothing but its hexagons, in order;
    // a foreign child put before them would shift the saved states.
    short& GetRefValueInCampainDataForSave() const override {
        if (!line_)
            return Record().Upgrades._UpgradeMenuButtonsData.StartButtonState;
        return line_->States(Record())[Self().SiblingIndex()];
    }

    // Runs for each hexagon, but only the last one of a line with a subject has a button group.
    // The others, the start and the money line's included, return early, so past that point line_
    // and its About are set.
    void ChangeValueInCampainData() override {
        Node* buttons = Self().TryFind(kButtonGroup);
        if (!buttons)
            return;
        buttons->SetActive(true);
        line_->UnlockIn(Record());
        ShowUnlockedOnHud(*line_->About);
    }

    const UpgradeLine* line_;
};

// Sells one step of a statistic, as often as the money and the statistic's limit allow.
class GS_AM_UM_UpgradeButtonScript final : public BuyableScript {
public:
    GS_AM_UM_UpgradeButtonScript(UpgradeShop& shop, const StatOffer& offer)
        : BuyableScript(shop), offer_(offer) {}

private:
    void OnCreate() override { Init(Self().Name(), Texts::UpgradeQuestion(), offer_.Cost); }

    void OnEnable() override {
        BuyableScript::OnEnable();
        Messenger<>::Listen(GameEvent::AtrictionMode::PLAYER_MONEY_VALUE_CHANGED, this,
                            &GS_AM_UM_UpgradeButtonScript::Refresh);
        Refresh();
    }

    // Both tests are needed: enough money, and a statistic that still has room before its limit.
    bool IsOnSale() const override { return Shop().Money() >= Cost && offer_.IsCharactsNotReachLimitValue(); }

    // A step that its limit cuts short costs as much as a whole one.
    void BuyWithMoney() override {
        // The step is taken first and paid for after, so one that changes nothing costs nothing.
        if (Shop().Money() >= Cost && Improve())
            Shop().Pay(Cost);
    }

    void BuyWithVideo() override { Improve(); }

    // Shared by both ways to buy. Zero is the one result that counts as a failure; a shortened
    // step counts as bought. The HUD's price is refreshed after steps of other statistics too.
    bool Improve() {
        const UpgradeResult result = offer_.PlusCharactFunc();
        Refresh();
        ShowPriceOnHud(offer_.About);
        return result != UpgradeResult::Zero;
    }

    // The collider goes off together with the colour, so a grey button takes no presses.
    void Refresh() {
        constexpr Color kGrey{0.5f, 0.5f, 0.5f};
        Self().Find("Text").Get<Label>().SetText(offer_.InfoText());
        Col->SetEnabled(IsOnSale());
        SetNormalColor(IsOnSale() ? kWhite : kGrey);
    }

    // A copy, because the list that AddUpgradeButtons reads from is gone when that function
    // returns.
    StatOffer offer_;
};

// They carry on the line's row beyond its end. Only the tank has enough to need a second row, and the room for
// it.
void AddUpgradeButtons(Node& group, const UpgradeLine& line, UpgradeShop& shop) {
    constexpr Vec2 kSize{7.4f, 3.4f};
    constexpr float kScale = 1.45f;
    constexpr float kIconX = 1.1f - kSize.x / 2;
    constexpr float kGap = 0.25f;
    group.SetActive(false).SetLayer(Layers::FreezeTimeInputColliders).SetLocalScale(kScale);

    const std::vector<StatOffer> offers = StatOffersFor(*line.About);
    // The tank has ten offers and gets two rows of five; the other subjects have six at most and
    // stay on one row.
    const int perRow = offers.size() > 6 ? 5 : 6;
    for (int index = 0; index < std::ssize(offers); ++index) {
        const StatOffer& offer = offers[index];
        const int row = index / perRow;
        // Heading mirrors the row for lines that run left. Column 0 is centred at 1.7 + 3.7 = 5.4
        // and each further one 7.65 beyond it. The tank's index 7 falls in row 1, column 2, at
        // (20.7, -3.65), before the group's scale of 1.45.
        const Vec2 place{line.Heading * (1.7f + kSize.x / 2 + (index % perRow) * (kSize.x + kGap)),
                         -row * (kSize.y + kGap)};
        Node& button = group.Add(std::string(line.Name) + std::string(offer.NameSuffix));
        ui::Button<GS_AM_UM_UpgradeButtonScript>(
            button, place, {.Size = kSize, .Face = ui::Face::Paper, .TextSize = 0.58f}, shop, offer)
            .Self()
            .Find("Text")
            .SetLocalPosition(Vec2{0.85f, 0})
            .Get<Label>()
            .SetBox(kSize - Vec2{2.3f, 0.4f});
        ui::Icon(button.Add("Icon"), {kIconX, -0.7f}, StatIcon(offer.What), 1.35f);
        ui::Icon(button.Add("Kind"), {kIconX, 0.75f}, SubjectIcon(offer.About, BattleData::PlayerCountry),
                 1.35f);
    }
}

void AddLine(Node& hexagons, Node& sockets, const UpgradeLine& line, UpgradeShop& shop) {
    const std::string icon = line.About ? SubjectIcon(*line.About, BattleData::PlayerCountry) : "icons/money";
    for (int index = 0; index < line.Length; ++index) {
        // The money line has no subject, so none of its 25 hexagons unlocks anything. In a line of
        // length 1 the first hexagon is also the last.
        const bool unlocks = line.About && index == line.Length - 1;
        Node& hexagon = AddHexagon(hexagons, sockets, "(" + ToText(index) + ")", line.PositionOf(index),
                                   {.Icon = icon, .Major = unlocks});
        // The hexagon keeps this pointer, so the line must outlive the menu; those from
        // UpgradeLines() lie in a static table.
        hexagon.Attach<GS_AM_HexagonScript>(shop, &line);
        if (unlocks)
            AddUpgradeButtons(hexagon.Add(kButtonGroup), line, shop);
    }
}

}  // namespace

// Each line gets a node of its own, so that its hexagons' sibling indices start at 0. The sockets
// are gathered in a separate node and do not disturb that count.
void BuildBattleUpgrades(Node& root, UpgradeShop& shop) {
    Node& sockets = root.Add("Sockets");
    AddHexagon(root.Add("Start"), sockets, "StartButton", {}, {.Icon = "upgrades/upgrade", .Major = true})
        .Attach<GS_AM_HexagonScript>(shop, nullptr);
    for (const UpgradeLine& line : UpgradeLines())
        AddLine(root.Add(std::string(line.Name)), sockets, line, shop);
}

}  // namespace parapet
