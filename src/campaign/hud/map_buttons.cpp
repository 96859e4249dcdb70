/*
 * Builds the pause, mode, End Round and abort buttons, and passes their presses on to the scripts
 * that do the work. End Round and abort share the bottom right corner below TurnControls, where
 * SetActive shows one and hides the other. Places across the view are shares of its half width, so
 * the buttons keep their distance from the edge in proportion on any screen shape.
 */
#include "campaign/hud/map_buttons.hpp"

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/pause_menu.hpp"
#include "campaign/orders/transfer_window.hpp"
#include "campaign/turn/end_turn.hpp"
#include "foundation/ui/kit.hpp"

namespace parapet {
namespace {

// How far from the middle the pause button stands, as a share of half the view's width.
constexpr float kPauseButtonShare = 1 - 0.12f;

constexpr float kPressedShade = 0.5f;

constexpr const char* kBattleModeSprite = "campaign/button/battle_mode";
constexpr const char* kCraftModeSprite = "campaign/button/craft_mode";

}  // namespace

void ChangeRegionsModeButtonScript::ShowMode() {
    // The sprite shows the mode that is on now, not the one a press would lead to, so this has to
    // run after the mode has changed.
    SR->SetSprite(Sprite::Load(CampainUIScript::IsCraftMode() ? kCraftModeSprite : kBattleModeSprite));
}

void ChangeRegionsModeButtonScript::Clicked() {
    CampainUIScript::SwitchCurrentPlayerInteractionWithRegionsMode();
}

void CampainPauseButtonScript::Clicked() {
    CPM_PauseMenuControllerScript::OpenMenu();
}

void ButtonAbortTransitionScript::SetActive(bool isActive) {
    // Both buttons are found by name, so these names must match those in BuildMapButtons.
    // TurnControls is set when CampainUIScript is created, and this must not be called earlier.
    CampainUIScript::TurnControls->Find("AbortButton").SetActive(isActive);
    CampainUIScript::TurnControls->Find("EndRoundButton").SetActive(!isActive);
}

void ButtonAbortTransitionScript::Clicked() {
    TransferCrewControllerScript::AbortSendersOrders();
}

void CornerButtonBody(Node& node, float side, float inset, std::string_view sprite) {
    // With a half width of 16, side 1 and an inset of 0.1366 give x = 13.81. The height is fixed,
    // as the view below the root always reaches down to -9.
    node.SetLocalPosition(Vec2(side * (1 - inset) * CampainUIScript::HalfWidth(), -7.3f));
    // The inner call attaches the sprite first, and the oval collider then takes its size from it.
    node.Attach<Collider>(Shape::Oval(node.Attach<SpriteRenderer>(sprite).Size()));
}

void BuildMapButtons(Node& hud) {
    ui::Button<CampainPauseButtonScript>(hud.Add("PauseButton"),
                                         {-kPauseButtonShare * CampainUIScript::HalfWidth(), 7.8f},
                                         ui::Square("ui/glyph/pause", ui::Face::Dark, 1.6f))
        .SetPressedShade(kPressedShade);
    Node& mode = hud.Add("ModeButton");
    // The Battle sprite fits the mode that a campaign starts in.
    CornerButtonBody(mode, -1, kRoundButtonInset, kBattleModeSprite);
    mode.Attach<ChangeRegionsModeButtonScript>().SetPressedShade(kPressedShade);

    Node& turnControls = hud.Add("TurnControls");
    Node& endRound = turnControls.Add("EndRoundButton");
    CornerButtonBody(endRound, 1, kRoundButtonInset, "campaign/button/end_turn");
    endRound.Attach<EndRoundButtonScript>().SetPressedShade(kPressedShade);

    // Starts hidden, so that End Round has the corner until SetActive swaps the two.
    Node& abort = turnControls.Add("AbortButton").SetActive(false);
    CornerButtonBody(abort, 1, kTurnButtonInset, "campaign/button/abort");
    abort.Attach<ButtonAbortTransitionScript>().SetPressedShade(kPressedShade);
}

}  // namespace parapet
