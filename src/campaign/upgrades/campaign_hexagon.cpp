/*
 * Builds the hexagons of the campaign's upgrade menu from the catalogue and ties them to the
 * player's saved record. CampaignShop is the one seller that they share: it gives the purchase
 * flow of BuyableScript the money, the turn's allowances, the camera and the window.
 * CampaignHexagonScript adds what depends on the row, such as the price, the place of the saved
 * state and the effect of buying.
 */
#include "campaign/upgrades/campaign_hexagon.hpp"

#include "campaign/hud/campaign_camera.hpp"
#include "campaign/hud/campaign_ui.hpp"
#include "campaign/upgrades/hexagon.hpp"
#include "campaign/upgrades/hexagon_catalogue.hpp"
#include "campaign/upgrades/menu_board.hpp"
#include "campaign/upgrades/upgrade_menu.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/texts/texts_upgrade_menu.hpp"
#include "state/battle_data.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

CampainDataForSave::UpgradesData& Upgrades() {
    return CampainDataScript::PlayerRecord().Upgrades;
}

// Each turn allows a few purchases with money, and as many with videos.
class CampaignShop final : public UpgradeShop {
    int Money() const override { return CampainDataScript::PlayerRecord().Money; }

    // A purchase with money uses up one of the turn's purchases besides its price. Both are booked
    // before UpdateValues, so that the menu can show the new figures.
    void Pay(int cost) override {
        Upgrades().PlusCurrentAvaliablePlayerNumberOfUpgradesInCurrentTurnValue(-1);
        CampainDataScript::PlayerRecord().PlusMoney(-cost, true);
        CampainUpgradeMenuControllerScript::UpdateValues();
    }

    std::optional<std::string> Refusal() const override {
        // Speaks only for the turn's allowance. BuyableScript checks the money itself, and its
        // message takes precedence over this one.
        if (Upgrades().CurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn > 0)
            return {};
        return TextsUpgradeMenu::NotEnoughUpgradePointsInCurrentTurn();
    }

    bool OffersVideo() const override {
        return Upgrades().CurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton > 0;
    }

    void VideoWatched() override {
        Upgrades().PlusCurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton(-1);
    }

    PanZoomCameraScript& View() const override { return *CampainCameraScript::This; }
    Node& Ui() const override { return *CampainUIScript::TR; }

    Node& MakeConfirmationWindow() const override {
        return Prefabs::Make(CampainUpgradeMenuControllerScript::kWindowTemplate, &Ui());
    }
};

CampaignShop shop;

class CampaignHexagonScript final : public UM_HexagonScript {
public:
    // A final heart counts its bought petals (UM_HexagonFinalUpgradeScript); every other hexagon behaves in
    // the classic way (UM_HexagonClassicBehaviourScript).
    CampaignHexagonScript(const CampaignHexagon& row, Subject subject)
        : UM_HexagonScript(shop, row.IsFinal() ? kFinalBehaviour : kClassicBehaviour),
          row_(row),
          subject_(subject),
          savedName_(row.SavedName()) {}

private:
    void OnCreate() override { Init(row_.UpgradeName(), row_.Message(), row_.Cost); }

    short& GetRefValueInCampainDataForSave() const override {
        // A live reference into the saved record: UM_HexagonScript reads the state through it and
        // writes changes straight back.
        return Upgrades()._UpgradeMenuButtonsData[savedName_];
    }

    void ChangeValueInCampainData() override {
        ApplyHexagon(row_, subject_, SideOf(CampainDataScript::PlayerRegionTag));
    }

    // Only what is paid for is unlocked in custom battles as well (UM_HexagonUnlockInSingleGameTypeScript).
    void BuyWithMoney() override {
        UM_HexagonScript::BuyWithMoney();
        if (row_.Unlocks())
            UnlockSingleGameData(subject_);
    }

    // Held by reference, so the catalogue has to outlive the hexagons.
    const CampaignHexagon& row_;
    Subject subject_;
    std::string savedName_;
};

HexagonLook LookOf(const CampaignHexagon& row, Subject subject) {
    // The first raise alone decides the look, so a row needs at least one.
    const Stat stat = row.Raises[0].What;
    // Relies on the cannon's stats standing together in Stat. One declared outside this range
    // would get the subject's icon instead of the cannon's.
    const bool ofCannon = stat >= Stat::CannonAccuracy && stat <= Stat::CannonShootSpeed;
    const std::string owner = ofCannon ? "upgrades/cannon" : SubjectIcon(subject, BattleData::PlayerCountry);
    // A petal shows its stat, with the owner as the small icon. A heart has one icon: the owner if
    // it unlocks something or concerns the cannon, otherwise its stat.
    if (row.Place != Petal::Heart)
        return {.Icon = StatIcon(stat), .SmallIcon = owner};
    return {.Icon = row.Unlocks() || ofCannon ? owner : StatIcon(stat), .Major = true};
}

}  // namespace

// The icons depend on BattleData::PlayerCountry, so the player's country must be set before the
// menu is built.
void BuildCampaignHexagons(Node& root) {
    Node& sockets = root.Add("Sockets");
    for (const Flower& flower : CampaignFlowers()) {
        for (const CampaignHexagon& row : flower.Hexagons) {
            AddHexagon(root, sockets, std::string(row.Name), flower.PositionOf(row.Place),
                       LookOf(row, flower.About))
                .Attach<CampaignHexagonScript>(row, flower.About);
        }
    }
    // Looked up by name, so it has to follow the loop, which creates the node from the catalogue
    // row of that name.
    UMH_UnlockIntellegenceScript::TR = root.Find("UMH_UnlockIntellegenceScript");
}

}  // namespace parapet
