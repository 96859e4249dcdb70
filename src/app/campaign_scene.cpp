#include "app/campaign_scene.hpp"

#include "campaign/ai/campaign_bot.hpp"
#include "campaign/hud/campaign_camera.hpp"
#include "campaign/hud/hud_prefabs.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/upgrades/upgrade_menu.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/input/input_controller.hpp"

namespace parapet {

void BuildCampaignScene(Node& root) {
    // The map comes first: it opens the campaign, and finds out whether it has ended before the input asks.
    root.Add("Map").Attach<RegionsControllerScript>();
    BuildCampaignCamera(root.Add("Main Camera"));
    root.Add("Input").Attach<InputControllerScript>();
    AddAdvertServices(root);
    BuildCampaignHud(root.Add("UI"));
    BuildUpgradeMenu(root.Add("UpgradeMenu"));

    Node& planners = root.Add("Planners");
    planners.Attach<CampainBotScript>();
    planners.Attach<CampainPlayerBotScript>();
}

}  // namespace parapet
