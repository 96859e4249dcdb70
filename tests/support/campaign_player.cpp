/*
 * Drives the campaign map as a player would, by tapping regions and windows, and writes to the
 * static records where taps would take too long or where the computer has to act. A campaign must
 * be open before the functions that tap or read regions are called. Taps on regions are followed
 * by a wait, since the next tap may need a panel that is still sliding.
 */
#include "support/campaign_player.hpp"

#include <stdexcept>

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/map/map_layout.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/orders/order_rules.hpp"
#include "engine/graphics/camera.hpp"
#include "foundation/scene_manager.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

// In seconds. At the driver's 60 frames a second this is 36 frames.
constexpr float kPanelTime = 0.6f;
// About the middle of the view, where no panel reaches.
constexpr Vec2 kClearView{18, 12};

}  // namespace

void StartCampaign(Driver& game, Front front, Side player, Difficulty difficulty) {
    CampainDataScript::InitCurrentCampainName(front);
    CampainDataScript::SetPlayerTag(TagOf(player));
    CampainDataScript::SetEnemyTag(TagOf(Opposite(player)));
    CampainDataScript::_BotDataForSave.DifficultyLevel = difficulty;
    // Saved files of an earlier campaign are cleared before the scene loads, so that it begins
    // anew.
    SaveLoadScript::ResetCampaignFolder();
    game.Start(SceneManagerScript::CampainSceneName);
}

void LoadCampaign(Driver& game, Front front) {
    game.Start();
    game.Tap("CampainButton");
    game.Tap(NameOf(front));
    game.Tap("LoadButton");
    // The tap starts a scene change, and the new scene gets the same two frames that Driver::Start
    // gives.
    game.Frames(2);
}

void LookAt(Vec2 position, float size) {
    Camera::Main().Self().SetPosition(position);
    Camera::Main().SetSize(size);
    // The interface follows the camera, so it is placed and scaled after both camera values are
    // set.
    CampainUIScript::MoveUIToCameraPos();
    CampainUIScript::ResizeUIToCameraScale();
}

void TapRegion(Driver& game, int index) {
    Node& region = RegionsControllerScript::RegionsTR->Child(index);
    // The view moves only if the region is outside the clear middle, and the zoom is kept.
    if (!Rect::Around(Camera::Main().Position(), kClearView).Contains(region.Position()))
        LookAt(region.Position(), Camera::Main().Size());
    game.Tap(region);
    game.Wait(kPanelTime);
}

void GiveOrder(Driver& game, int from, int to) {
    TapRegion(game, from);
    TapRegion(game, to);
    game.Tap("TransferWindow/Ok");
    game.Wait(kPanelTime);
}

int NeighbourOf(int region, int direction) {
    const std::vector<RegionPlace>& places = MapLayout(CampainDataScript::CurrentCampainName);
    // `at` throws for a region or direction that does not exist. A valid direction with no region
    // there, as at the map's edge, gives -1.
    const Vec2 wanted = places.at(region).Position + PosRelativeMe.at(direction);
    for (const int neighbour : places[region].Neighbours) {
        // Positions are sums of floats, so they are compared within 0.1 and not for equality.
        if (Length(places[neighbour].Position - wanted) < 0.1f)
            return neighbour;
    }
    return -1;
}

int GiveOrdersAcrossTheFront(Driver& game) {
    // The rear, the enemy along the row and the enemy above, for a front that faces right and one that faces
    // left.
    constexpr std::array<std::array<int, 3>, 2> kFacings{{{4, 1, 0}, {1, 4, 5}}};
    RegionMap& regions = RegionsControllerScript::Regions;
    const Side player = SideOf(CampainDataScript::PlayerRegionTag);
    // NeighbourOf may give -1, so the index is tested before `at` sees it.
    const auto holds = [&](int index, Side side) { return index >= 0 && regions.at(index).Owner() == side; };
    for (int front = 0; front < std::ssize(regions); ++front) {
        for (const auto& [rearward, ahead, aboveAhead] : kFacings) {
            const int rear = NeighbourOf(front, rearward);
            const int target = NeighbourOf(front, ahead);
            const int enemy = NeighbourOf(front, aboveAhead);
            if (!holds(front, player) || !holds(rear, player) || !holds(target, Opposite(player)) ||
                !holds(enemy, Opposite(player)))
                continue;
            // The crews are in place before BeginTurn, and the orders that use them come after it.
            regions[rear].CrewData = {4, 1, 2, 0, 1, 1};
            regions[front].CrewData = {3, 1, 1, 1, 1, 0};
            regions[front].TrenchesPoints = 0.35f;
            regions[enemy].CrewData = {5, 2, 1, 0, 1, 1};
            regions[enemy].DivorceDaysCount = 2;
            RegionsControllerScript::BeginTurn(0);

            GiveOrder(game, rear, front);
            GiveOrder(game, front, target);
            // The computer's attack is staged directly, as there is no window to tap for it. It
            // sends no more of any kind than the enemy region was given: 3 of 5, 1 of 2, and so
            // on. The map is then refreshed to show it.
            StageAttack(regions, enemy, front, {3, 1, 0, 0, 1, 1});
            RegionsControllerScript::RefreshRegions();
            game.Wait(kPanelTime);
            return front;
        }
    }
    throw std::runtime_error("No region on the front has the neighbours wanted");
}

void EndPlayersTurn(Driver& game) {
    game.Tap("EndRoundButton");
    game.Tap("WindowEndTurn/Yes");
}

void EndComputersTurn(Driver& game) {
    // The button is waited for because the computer's turn takes its own time. Giving up here
    // names the cause, which a failed tap would not.
    if (!game.WaitUntil([&game] { return game.TryFind("EndBotsTurnButton"); }))
        throw std::runtime_error("The computer's turn did not come to its button");
    game.Tap("EndBotsTurnButton");
}

}  // namespace parapet
