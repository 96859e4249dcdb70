/*
 * Puts the campaign's HUD together under one root, and registers the builders of what is made
 * later by path. The panels and windows in BuildCampaignHud are created along with the HUD, while
 * the registered ones wait until their template is asked for.
 */
#include "campaign/hud/hud_prefabs.hpp"

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/crews_panel.hpp"
#include "campaign/hud/map_buttons.hpp"
#include "campaign/hud/pause_menu.hpp"
#include "campaign/hud/top_panel.hpp"
#include "campaign/map/map_prefabs.hpp"
#include "campaign/orders/defences_panel.hpp"
#include "campaign/orders/marks_panel.hpp"
#include "campaign/orders/transfer_window.hpp"
#include "campaign/production/build_centre_window.hpp"
#include "campaign/production/craft_window.hpp"
#include "campaign/production/purchase_window.hpp"
#include "campaign/turn/end_turn.hpp"
#include "campaign/turn/ended_window.hpp"
#include "campaign/upgrades/upgrade_menu.hpp"
#include "engine/scene/prefabs.hpp"

namespace parapet {

void BuildCampaignHud(Node& root) {
    // CampainUIScript sits on the root itself, because it moves and scales its own node and with
    // it all the parts added below.
    root.SetZ(HudDepth::Root).SetLayer(Layers::InputColliders).Attach<CampainUIScript>();
    BuildTopPanel(root);
    BuildMapButtons(root);
    BuildCrewsPanel(root);
    BuildDefencesPanel(root);
    BuildMarksPanel(root);
    BuildUpgradeMenuHud(root);

    BuildTransferWindow(root);
    BuildDefencesWindow(root);
    BuildCraftWindow(root);
    BuildPurchaseWindow(root);
    BuildPauseMenu(root);
}

void RegisterCampaignPrefabs() {
    MapPrefabs::Register();
    RegisterUpgradeMenuPrefabs();
    // Registering only ties a path to a builder. The path is the script's own kTemplate, so both
    // sides use the same constant, and it must be registered before it is first made.
    Prefabs::Register(CraftMode_WindowBuildPotencialCrewScript::kTemplate, BuildCentreWindow);
    Prefabs::Register(WindowEndTurnScript::kTemplate, BuildEndTurnWindow);
    Prefabs::Register(EndBotsTurnButtonScript::kTemplate, BuildEndBotsTurnButton);
    Prefabs::Register(WindowCampainEndedScript::kTemplate, BuildEndedWindow);
}

}  // namespace parapet
