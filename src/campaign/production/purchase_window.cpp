/*
 * Runs the window in which the player buys inventory. Opening it marks each row as locked or
 * unlocked and caps the sliders by the money. Ok broadcasts an event on which each slider buys its
 * own value, then updates the top panel and closes the window. The advert button pays a reward and
 * caps the sliders anew, so the new money can be spent at once.
 */
#include "campaign/production/purchase_window.hpp"

#include "campaign/hud/campaign_icons.hpp"
#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/top_panel.hpp"
#include "campaign/hud/window_parts.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/texts/campain_ui_texts.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

// An event apart from the craft window's, so confirming one window does not make the other's
// sliders buy.
constexpr auto kConfirmed = GameEvent::for_add_inventory_sliders_CRAFT_WINDOW_CLOSED_CONFIRMED;
constexpr int kVideoReward = 1000;

using Names = MainMenuTexts::RulesTexts::LabelsInfos;
// In the order of the Inventory enum, which indexes the table; a new item needs its text at the
// matching place.
constexpr ByInventory<Text> kItemNames{Names::Mortar,       Names::Artillery, Names::Antitank,      Names::Gas,
                                       Names::Intellegence, Names::Mines,     CampainUITexts::Marks};

}  // namespace

SliderAddInventoryScript::SliderAddInventoryScript(Inventory item)
    : AmountSliderScript(kConfirmed), item_(item) {}

void SliderAddInventoryScript::WindowClosedConfirmed() {
    BuyInventory(CampainDataScript::PlayerRecord(), item_, Value());
}

void SliderAddInventoryScript::Released() {
    // All sliders are capped again, not just the released one, because its value changes what is
    // left for the others.
    BuyInventoryControllerScript::CalculateAndSetLimitValuesSliders();
}

int SliderAddInventoryScript::UnitCost() const {
    return StockOf(CampainDataScript::PlayerRecord(), item_).Cost;
}

void BuyInventoryControllerScript::OnCreate() {
    TR = Self();
    CollectSliders(Self(), _SliderAddInventoryScript);
}

void BuyInventoryControllerScript::ActivateWindow() {
    // Lock states are read on each opening, so an item unlocked since the last one shows its
    // slider. Rows are matched by position and must be added in the order of kInventories.
    for (const Inventory item : kInventories)
        ShowRowUnlocked(TR->Find("Window/Rows").Child(IndexOf(item)),
                        StockOf(CampainDataScript::PlayerRecord(), item).IsUnlocked);
    CampainUIScript::OpenWindow(TR->Child(0));
    CalculateAndSetLimitValuesSliders();
}

void BuyInventoryControllerScript::DeactivateWindow() {
    CampainUIScript::CloseWindow(TR->Child(0));
}

void BuyInventoryControllerScript::CalculateAndSetLimitValuesSliders() {
    // One reading serves all items: while the choices together fit the money, no limit falls below
    // its own slider's value. With 1000 money, 3 items at 200 and 4 at 100, the limits are 600 /
    // 200 = 3 and 400 / 100 = 4.
    const ByInventory<int> chosen = ValuesOf(_SliderAddInventoryScript);
    for (const Inventory item : kInventories)
        _SliderAddInventoryScript[item]->ChangeMaxAvaliableValue(
            PurchaseLimit(CampainDataScript::PlayerRecord(), chosen, item));
}

void BuyInventoryOkButtonScript::Clicked() {
    // The purchases come before the texts are updated, so the top panel shows the stock and money
    // that remain after them.
    Messenger<>::Broadcast(kConfirmed, MessengerMode::DONT_REQUIRE_LISTENER);
    InventoryTopPanelInfoScript::UpdateAllTexts();
    BuyInventoryControllerScript::DeactivateWindow();
}

void WatchAdForRewardButtonScript::Clicked() {
    Adverts::ShowRewarded(RewardFunc);
}

void WatchAdForRewardButtonScript::RewardFunc() {
    // The reward is paid in this callback, not on the tap. From an empty purse it lifts the limit
    // of an item that costs 200 from 0 to 5.
    CampainDataScript::PlayerRecord().PlusMoney(kVideoReward, true);
    // Sliders that an empty purse had switched off could never be released to find out.
    BuyInventoryControllerScript::CalculateAndSetLimitValuesSliders();
}

void BuildPurchaseWindow(Node& hud) {
    Node& root = hud.Add("PurchaseWindow");
    root.Attach<BuyInventoryControllerScript>();
    RowsWindow window(root, CampainUITexts::PurchaseTitle, kInventories.size(), 1.42f);
    for (const Inventory item : kInventories) {
        Node& row = window.AddRow(std::string(NameOf(item)), kItemNames[item]);
        AddRowIcon(row, InventoryIcon(item));
        AddSliderBody(row, Priced::Yes).Attach<SliderAddInventoryScript>(item);
        AddNeedUpgrade(row);
    }
    // The other button gets DeactivateWindow itself, which broadcasts nothing, so closing that way
    // buys nothing.
    window.AddButtons<BuyInventoryOkButtonScript>(BuyInventoryControllerScript::DeactivateWindow);
    ui::Button<WatchAdForRewardButtonScript>(window.Window.Add("WatchAd"), {0, window.ButtonsY},
                                             {.Size = {7.7f, 1.4f},
                                              .Face = ui::Face::Paper,
                                              .Caption = CampainUITexts::WatchAdButton,
                                              .Icon = "icons/video",
                                              .TextSize = 0.56f});
}

}  // namespace parapet
