/*
 * Builds, opens and closes the upgrade menu of the endless battle. The first opening makes the
 * menu and later ones show the same node again, since closing just hides it. One shop object links
 * the upgrades to the player's money and to the menu's camera and UI layer, which it looks up
 * through Menu::THIS at each call. The camera's script moves and scales the UI layer with the
 * view, and the controller rewrites the money label on each change of money.
 */
#include "attrition/upgrades/battle_upgrade_menu.hpp"

#include "attrition/attrition_controller.hpp"
#include "attrition/upgrades/battle_upgrades.hpp"
#include "battle/field/all.hpp"
#include "battle/hud/hud_prefabs.hpp"
#include "campaign/upgrades/buyable.hpp"
#include "campaign/upgrades/confirmation_window.hpp"
#include "campaign/upgrades/menu_board.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/texts/battlefield_scene_texts.hpp"
#include "foundation/texts/texts_upgrade_menu.hpp"
#include "foundation/ui/kit.hpp"
#include "foundation/widgets/info_window.hpp"

namespace parapet {
namespace {

using Menu = GS_AM_UpgradeMenuControllerScript;
using Texts = BattlefieldSceneTexts::AtrictionModeTexts;

constexpr const char* kMenuTemplate =
    "Prefabs/GamePrefabs/ATRICTION_MODE/UpgradeMenu/GS_AM_UpgradeMenuController";
constexpr const char* kOpenButtonTemplate =
    "Prefabs/GamePrefabs/ATRICTION_MODE/UpgradeMenu/OpenUpgradeMenuButton";
constexpr const char* kWindowTemplate = "Prefabs/GamePrefabs/ATRICTION_MODE/UpgradeMenu/WindowUnlockSomething";

// So far above the field that no press here can reach the pause menu.
constexpr Vec2 kMenuPlace{0, 300};
// Relative to the menu, the sheet reaches from 24 above the start hexagon to 96 below it (-36 plus
// or minus 60). It is off centre because the lines go at most one row up but many rows down.
constexpr Vec2 kSheetSize{360, 120};
constexpr Vec2 kSheetCentre{0, -36};
constexpr float kFirstCameraSize = 12.5f;

// From near to far; the hexagons are at 0.
constexpr float kCameraZ = -10;
constexpr float kDragAreaZ = -9.9f;
constexpr float kUiZ = -9;

// Holds no state of its own. View, Ui and MakeConfirmationWindow go through Menu::THIS, so they
// need a menu that has already been made; Money and Pay need just the controller's record.
class BattleShop final : public UpgradeShop {
public:
    int Money() const override { return AtrictionModeControllerScript::PlayerRecord().Money; }
    // The cost comes in positive and is negated here, as the record has one method for gain and
    // loss. Nothing here checks that the money suffices; that is up to the caller.
    void Pay(int cost) override { AtrictionModeControllerScript::PlayerRecord().PlusMoney(-cost, true); }

    PanZoomCameraScript& View() const override {
        return Menu::THIS->Self().Find("Camera").Get<PanZoomCameraScript>();
    }
    Node& Ui() const override { return Menu::THIS->Self().Find("UI"); }
    Node& MakeConfirmationWindow() const override { return Prefabs::Make(kWindowTemplate, &Ui()); }
};

// One object for the whole program, since the hexagons and buttons are handed a reference to it
// and must not outlive it.
BattleShop shop;

// It keeps its press from a hexagon that lies under it.
class GS_AM_UpgradeMenuCloseButtonScript final : public ButtonScript {
    void Clicked() override { Menu::CloseWindow(); }

    void MouseDown() override {
        Consume();
        ButtonScript::MouseDown();
    }
};

// GS_AM_UpgradeMenuUIScript: the layer that the menu's camera carries along and scales in `ViewChanged`. Its
// money label, GS_AM_UpgradeMenuMoneyTextScript, is written by the controller whenever the money changes.
void BuildUi(Node& layer) {
    // Half the view's width in the layer's own units, which are those of a view of size kViewSize.
    // Places given as shares of it, such as 0.95 to the left, keep to the screen's edges at other
    // aspect ratios. The layer's first scale follows the same formula as ViewChanged, so it fits
    // the camera's first size.
    const float halfWidth = ui::kViewSize * Screen::Aspect();
    layer.SetLayer(Layers::FreezeTimeInputColliders).SetLocalScale(kFirstCameraSize / ui::kViewSize);
    AddMenuPlate(layer.Add("MoneyValueText", {-0.95f * halfWidth, 0.8f * ui::kViewSize}), 4.6f, "icons/money",
                 ui::NumberLight);
    ui::Button<GS_AM_UpgradeMenuCloseButtonScript>(layer.Add("UpgradeMenuCloseButton"),
                                                   {0.86f * halfWidth, 0.78f * ui::kViewSize},
                                                   ui::Square("ui/glyph/close", ui::Face::Danger, 1.8f));
}

void BuildMenu(Node& root) {
    // The names given to the children here are used as paths elsewhere: "Camera" and "UI" by the
    // shop, "UI/MoneyValueText/Text" by UpdateMoneyText and "Content/Sheet" by the camera's
    // OnStart. Rename them together.
    root.SetPosition(Vec3{kMenuPlace, 0}).Attach<Menu>();
    Node& content = root.Add("Content");
    AddMenuSheet(content.Add("Sheet", kSheetCentre), kSheetSize);
    BuildBattleUpgrades(content, shop);

    Node& camera = root.Add("Camera", {}, kCameraZ);
    camera.Attach<Camera>(kFirstCameraSize);
    // The collider's depth is counted from the camera: -9.9 - (-10) = 0.1 in front of it. It moves
    // along with the camera, so a drag can start anywhere in the view.
    AddDragCollider(camera, Layers::FreezeTimeInputColliders, kDragAreaZ - kCameraZ);
    camera.Attach<GS_AM_UpgradeMenuCameraScript>();
    BuildUi(root.Add("UI", {}, kUiZ));
}

}  // namespace

// The pop-up comes last because shop.Ui() reads THIS, which is set once the menu has been made.
void GS_AM_UpgradeMenuControllerScript::InstantiateOrOpenMe() {
    if (THIS)
        THIS->Self().SetActive(true);
    else
        Prefabs::Make(kMenuTemplate, ALL::TR.Get());
    InfoWindowLauncherScript::ActivateInfoWindow(TextsUpgradeMenu::OpenUpgradeMenuMessage(), shop.Ui());
}

void GS_AM_UpgradeMenuControllerScript::CloseWindow() {
    // Hidden with the menu, the pop-up would never fade.
    if (InfoWindowLauncherScript::InfoWindowGO)
        InfoWindowLauncherScript::InfoWindowGO->Destroy();
    THIS->Self().SetActive(false);
}

// The label is written at once as well, because the money may have changed while the menu was
// hidden.
void GS_AM_UpgradeMenuControllerScript::OnEnable() {
    Messenger<>::Listen(GameEvent::AtrictionMode::PLAYER_MONEY_VALUE_CHANGED, this, &Menu::UpdateMoneyText);
    UpdateMoneyText();
}

void GS_AM_UpgradeMenuControllerScript::UpdateMoneyText() {
    Self().Find("UI/MoneyValueText/Text").Get<Label>().SetText(ToText(shop.Money()));
}

// The view's limits are taken from the sheet as it stands in the scene, so a change of kSheetSize
// or kSheetCentre moves them too.
void GS_AM_UpgradeMenuCameraScript::OnStart() {
    TopLeftAndDownRightBorders = Self().Parent().Find("Content/Sheet").Get<Renderer>().Bounds();
}

// Scaling by the camera's size cancels the zoom: at size 25 the layer is twice as large as at
// 12.5, and so looks the same on the screen. Without this the money and the close button would
// drift off and shrink as the player pans and zooms out.
void GS_AM_UpgradeMenuCameraScript::ViewChanged() {
    shop.Ui().SetPosition(Vec2(Self().Position())).SetLocalScale(Size() / ui::kViewSize);
}

void GS_AM_OpenUpgradeMenuButtonScript::InstantiateMe() {
    Prefabs::Make(kOpenButtonTemplate, &ALL::UI().Find("PauseMenu"));
}

void RegisterBattleUpgradeMenuPrefabs() {
    Prefabs::Register(kMenuTemplate, BuildMenu);
    Prefabs::Register(kOpenButtonTemplate, [](Node& root) {
        ui::Button<GS_AM_OpenUpgradeMenuButtonScript>(root, kPauseMenuSpareSlot,
                                                      {.Size = kPauseMenuButtonSize,
                                                       .Face = ui::Face::Paper,
                                                       .Caption = Texts::OpenUpgradeMenuButton,
                                                       .Icon = "upgrades/upgrade"});
    });
    // The campaign's confirmation window, GS_AM_UpgradeMenuWindowUnlockSomethingScript here, with its
    // GS_AM_UM_WindowUnlockSomeApplyButtonScript,
    // GS_AM_UM_WindowUnlockSomeAbortButtonScript and
    // GS_AM_UM_WatchAdButtonScript.
    Prefabs::Register(kWindowTemplate, [](Node& root) {
        // A hair nearer to the camera than the rest of the UI layer, so that the window lies in
        // front of it.
        root.SetLocalPosition(Vec3{0, 0, -0.0001f});
        BuildConfirmationWindow(root, Texts::UpgradeMenu::WatchAdButton);
    });
}

}  // namespace parapet
