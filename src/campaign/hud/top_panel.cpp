/*
 * Builds the strip along the top of the view and keeps its figures up to date. The static methods
 * reach the labels through TR, so they need a panel that has been created. Money refreshes itself
 * through a callback from the saved data, while the stocks change only when UpdateAllTexts() is
 * called.
 */
#include "campaign/hud/top_panel.hpp"

#include "campaign/hud/campaign_icons.hpp"
#include "campaign/production/purchase_window.hpp"
#include "foundation/ui/kit.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

// The largest numbers shown in full: 9999 stays as it is for money, while a stock of 1000 becomes
// "1k".
constexpr int kLongestMoney = 9999;
constexpr int kLongestStock = 999;

constexpr Vec2 kSize{24.4f, 2.1f};
// The paper's upper edge lies this far above the view.
constexpr float kHiddenPart = 1;
constexpr float kFirstStockX = -5.15f;
constexpr float kStockPitch = 2.6f;

void BuildStock(Node& stock, Inventory item) {
    // Half a pitch to the left is midway between this stock and the one before.
    stock.Add("Divider", {-kStockPitch / 2, 0})
        .Attach<SpriteRenderer>("ui/solid", ui::Brass.WithAlpha(0.6f))
        .SetSize({0.035f, 1.3f});
    ui::Icon(stock.Add("Icon"), {-0.58f, 0}, InventoryIcon(item), 1.15f);
    // What is in stock (CurrentRoundInventoryTexts), and what arrives at the turn change (NextRoundTexts).
    ui::Caption(stock.Add("Value"), {0.62f, 0.3f}, {1.3f, 0.9f}, ui::Number);
    ui::Caption(stock.Add("NextRound"), {0.62f, -0.36f}, {1.3f, 0.7f},
                ui::Number.Sized(0.52f).In(ui::Go.Shaded(0.8f)));
}

// Found by position, so the children of "Stocks" have to lie in the order of IndexOf(), with
// nothing else among them.
Node& StockEntry(Inventory item) {
    return InventoryTopPanelInfoScript::TR->Find("Stocks").Child(IndexOf(item));
}

Label& NextRoundLabel(Inventory item) {
    return StockEntry(item).Find("NextRound").Get<Label>();
}

}  // namespace

void InventoryTopPanelInfoScript::OnCreate() {
    TR = Self();
    // There is one slot for this callback. OnDestroy() empties it, so that a later change of money
    // does not reach for a panel that is gone.
    CampainDataForSave::OnPlayerMoneyChanged = ChangeMoneyText;
}

// The map's opening writes the next turn's purchases in full once; every later update shortens them.
void InventoryTopPanelInfoScript::OnStart() {
    // This has to come first, since the loop then overwrites the shortened figures: 1200 changes
    // from "+1k" to "+1200".
    UpdateAllTexts();
    for (const Inventory item : kInventories) {
        const InventoryType& stock = StockOf(CampainDataScript::PlayerRecord(), item);
        NextRoundLabel(item).SetText("+" + ToText(stock.PurchasedOnNextRound));
    }
}

void InventoryTopPanelInfoScript::OnDestroy() {
    CampainDataForSave::OnPlayerMoneyChanged = nullptr;
}

void InventoryTopPanelInfoScript::ChangeMoneyText() {
    TR->Find("Money/Value")
        .Get<Label>()
        .SetText(ConvertValueToKKFormat(CampainDataScript::PlayerRecord().Money, kLongestMoney));
}

void InventoryTopPanelInfoScript::UpdateAllTexts() {
    ChangeMoneyText();
    for (const Inventory item : kInventories) {
        const InventoryType& stock = StockOf(CampainDataScript::PlayerRecord(), item);
        StockEntry(item).Find("Value").Get<Label>().SetText(
            ConvertValueToKKFormat(stock.CurrentValue, kLongestStock));
        NextRoundLabel(item).SetText("+" + ConvertValueToKKFormat(stock.PurchasedOnNextRound, kLongestStock));
    }
}

std::string InventoryTopPanelInfoScript::ConvertValueToKKFormat(int numericValue, int longest) {
    constexpr int kThousand = 1000;
    if (numericValue <= longest)
        return ToText(numericValue);
    std::string suffix;
    // Each whole division by 1000 adds a 'k' and drops the remainder, so 1999 becomes "1k" and
    // 1234567 becomes "1kk". Negative numbers have already been returned in full above.
    for (; numericValue >= kThousand; numericValue /= kThousand)
        suffix += 'k';
    return ToText(numericValue) + suffix;
}

void TopPanelAddValuesButtonScript::Clicked() {
    BuyInventoryControllerScript::ActivateWindow();
}

void BuildTopPanel(Node& hud) {
    Node& panel = hud.Add("TopPanel", {0, ui::kViewSize - kSize.y / 2 + 0.1f});
    panel.Attach<InventoryTopPanelInfoScript>();
    const Vec2 paperSize = kSize + Vec2(0, kHiddenPart);
    // The 0.1 here cancels the one in the panel's own place: the paper's upper edge comes out
    // exactly kHiddenPart above the view and its lower edge kSize.y below the view's top.
    Node& paper = panel.Add("Sprite", {0, kHiddenPart / 2 - 0.1f});
    ui::Panel(paper, paperSize);
    // The paper takes the taps that land between the buttons, so they do not count for the map
    // below.
    paper.Attach<Collider>(Shape::Box(paperSize));

    ui::Button<TopPanelAddValuesButtonScript>(panel.Add("BuyButton"), {-11.05f, 0},
                                              ui::Square("ui/glyph/plus", ui::Face::Go, 1.3f))
        .SetPressedShade(0.3f);
    Node& money = panel.Add("Money", {-8.3f, 0});
    ui::Icon(money.Add("Icon"), {-1.2f, 0}, "icons/money", 1.25f);
    ui::Caption(money.Add("Value"), {0.6f, 0}, {2.2f, 1.2f}, ui::Number.Sized(0.92f));

    Node& stocks = panel.Add("Stocks");
    // The place comes from the index, as in -5.15 + 2 * 2.6 = 0.05 for index 2.
    for (const Inventory item : kInventories)
        BuildStock(stocks.Add(std::string(NameOf(item)), {kFirstStockX + IndexOf(item) * kStockPitch, 0}),
                   item);
}

}  // namespace parapet
