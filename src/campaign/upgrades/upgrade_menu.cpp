/*
 * Opens, closes and refreshes the campaign's upgrade menu, and builds its fixed parts. The sheet
 * is made hidden with the menu and the labels with the HUD; the hexagons are added at the first
 * opening and then kept. Opening also hands the camera and the input over to the menu, and closing
 * gives them back. The two building functions and the registration of the prefabs must have run
 * before the menu can open.
 */
#include "campaign/upgrades/upgrade_menu.hpp"

#include "campaign/hud/campaign_camera.hpp"
#include "campaign/hud/campaign_ui.hpp"
#include "campaign/upgrades/campaign_hexagon.hpp"
#include "campaign/upgrades/confirmation_window.hpp"
#include "campaign/upgrades/menu_board.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/texts/campain_ui_texts.hpp"
#include "foundation/texts/texts_upgrade_menu.hpp"
#include "foundation/ui/kit.hpp"
#include "foundation/widgets/info_window.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

constexpr const char* kLabels = "UpgradeMenuLabels";
// The money (UM_UpgradeMenuMoneyValueScript, the menu's UpgradeMenuMoneyValueScript) and the upgrades that
// the turn still allows (UM_CurrentAvaliableNumberOfUpgradesInCurrentTurnTextScript, the menu's
// CurrentAvaliableNumberOfUpgradesInCurrentTurnTextScript), both written by UpdateValues.
constexpr const char* kMoneyLabel = "UpgradeMenuMoneyValue";
constexpr const char* kUpgradesLabel = "UpgradeMenuCurrentAvaliableNumberOfUpgradesInCurrentTrunValue";

// The first hexagon lies this far above the menu's root, and opens in the middle of the view.
constexpr float kRootBelowCamera = 20;
// Must cover every flower. The outermost hexagon centres lie about 27.04 to either side of the
// root, 23.36 above it and 23.63 below it, so 36 each way leaves a margin. A flower added further
// out needs a larger sheet.
constexpr Vec2 kSheetSize{72, 72};
constexpr float kButtonSide = 1.8f;
constexpr float kTopRow = 7.8f;

// Follows the names given in BuildUpgradeMenuHud and AddMenuPlate, so a renamed node has to be
// renamed here as well.
Label& MenuLabel(const char* name) {
    return CampainUIScript::TR->Find(kLabels).Find(name).Find("Text").Get<Label>();
}

}  // namespace

// Moves the menu to where the camera is, shows it, and only then lets the camera and the input
// know. Each switch made here has its counterpart in CloseWindow, apart from the close button,
// which removes itself.
void CampainUpgradeMenuControllerScript::OpenWindow() {
    Node& hud = *CampainUIScript::TR;
    Node& root = Root();
    // Built when it is first wanted, by which time the player's country is known.
    if (!root.TryFind("Hexagons"))
        Prefabs::Make("Hexagons", BuildCampaignHexagons, &root);
    // With the camera at (5, 3) the root goes to (5, -17), and the first heart, 20 above it, lands
    // on (5, 3). The distance must stay equal to kTopRow in Flower::PositionOf. The sheet moves
    // with the root, so its bounds are taken for the camera only afterwards.
    root.SetPosition(Vec2(Camera::Main().Position()) - Vec2{0, kRootBelowCamera}).SetActive(true);
    CampainCameraScript::UpgradeMenuOpened(root.Find("Sheet").Get<Renderer>().Bounds());
    CampainCameraScript::ChangeCameraLayer::SetFreezeTimeLayer();
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::ModalMask);

    hud.Find(kLabels).SetActive(true);
    // The money and the upgrades left may have changed while the labels were hidden.
    UpdateValues();
    // The close button takes the place of the button that opened the menu, but at the depth of the
    // menu's controls. A new one is made at each opening.
    const Vec2 place = UM_OpenUpgrademenuButtonScript::TR->Position();
    Prefabs::Make(kCloseButtonTemplate, &hud, Vec3{place, HudDepth::Root + HudDepth::UpgradeMenuControls});
    InfoWindowLauncherScript::ActivateInfoWindow(TextsUpgradeMenu::OpenUpgradeMenuMessage(), hud);
}

// Hides the root without destroying it, so that the next opening finds the hexagons already built.
void CampainUpgradeMenuControllerScript::CloseWindow() {
    CampainUIScript::TR->Find(kLabels).SetActive(false);
    CampainCameraScript::UpgradeMenuClosed();
    CampainCameraScript::ChangeCameraLayer::SetDefaultLayer();
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::NormalMask);
    Root().SetActive(false);
}

// The labels do not follow the player's record by themselves, so this has to be called after a
// change to the money or to the number of upgrades left.
void CampainUpgradeMenuControllerScript::UpdateValues() {
    const CampainDataForSave& player = CampainDataScript::PlayerRecord();
    MenuLabel(kMoneyLabel).SetText(ToText(player.Money));
    MenuLabel(kUpgradesLabel)
        .SetText(TextsUpgradeMenu::UpgradesAvailableInTheCurrentTurn() +
                 ToText(player.Upgrades.CurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn));
}

// Keeps the node in TR, from which OpenWindow reads the place for the close button. The x follows
// the width of the view: a half width of 10 puts the button at 8.8.
void UM_OpenUpgrademenuButtonScript::OnCreate() {
    TR = Self();
    InitColors(Self().Get<SpriteRenderer>());
    PressedButtonColor = NotPressedButtonColor.Shaded(0.5f);
    NewPosition = 0.88f * CampainUIScript::HalfWidth();
    Self().SetLocalPosition(Vec2{NewPosition, kTopRow});
}

// CloseWindow does not know of this button, so it has to destroy itself, or the next opening would
// put a second one on top of it.
void UM_CloseUpgradeMenuButtonScript::Clicked() {
    CampainUpgradeMenuControllerScript::CloseWindow();
    Self().Destroy();
}

// The controller sits on the outer node, which stays active, while the inner "Root" starts hidden
// and is what opening and closing switch.
void BuildUpgradeMenu(Node& root) {
    root.SetZ(HudDepth::Root + HudDepth::UpgradeMenu).Attach<CampainUpgradeMenuControllerScript>();
    AddMenuSheet(root.Add("Root").SetActive(false).Add("Sheet"), kSheetSize);
}

// Needs the HUD's "TurnControls" node to exist already. The labels start hidden and are shown by
// OpenWindow.
void BuildUpgradeMenuHud(Node& hud) {
    ui::Button<UM_OpenUpgrademenuButtonScript>(hud.Find("TurnControls").Add("UpgradeMenuButton"), {},
                                               ui::Square("upgrades/upgrade", ui::Face::Dark, kButtonSide));

    // A plate grows to the right from its node, so this keeps both at the left edge of the view
    // whatever its width.
    const float left = -0.99f * CampainUIScript::HalfWidth();
    Node& labels = hud.Add(kLabels, {left, 0}, HudDepth::UpgradeMenuControls).SetActive(false);
    // The plates are 1.3 high and their rows 1.4 apart, which leaves a gap of 0.1 between them.
    AddMenuPlate(labels.Add(kMoneyLabel, {0, 8.15f}), 4.6f, "icons/money", ui::NumberLight);
    AddMenuPlate(labels.Add(kUpgradesLabel, {0, 6.75f}), 11.5f, "upgrades/upgrade", ui::BodyLight.Sized(0.6f));
}

// Registers only the recipes for the close button and the confirmation window; OpenWindow makes
// the button by its template's name, so this must come first.
void RegisterUpgradeMenuPrefabs() {
    using Menu = CampainUpgradeMenuControllerScript;
    Prefabs::Register(Menu::kCloseButtonTemplate, [](Node& root) {
        root.SetLayer(Layers::FreezeTimeInputColliders);
        ui::Button<UM_CloseUpgradeMenuButtonScript>(
            root, {}, ui::Square("ui/glyph/close", ui::Face::Danger, kButtonSide));
    });
    // The confirmation window, with its Apply (UM_WU_ApplyButtonScript), Abort (UM_WU_AbortButtonScript) and
    // watch-ad (UM_WU_WatchAdButtonScript) buttons.
    Prefabs::Register(Menu::kWindowTemplate, [](Node& root) {
        root.SetLocalPosition(Vec3{0, 0, HudDepth::Question});
        BuildConfirmationWindow(root, CampainUITexts::WatchAdForFreeUnlock);
    });
}

}  // namespace parapet
