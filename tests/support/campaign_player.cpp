#include "support/campaign_player.hpp"

#include <stdexcept>

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/map/regions_controller.hpp"
#include "engine/graphics/camera.hpp"
#include "foundation/scene_manager.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

constexpr float kPanelTime = 0.6f;
// About the middle of the view, where no panel reaches.
constexpr Vec2 kClearView{18, 12};

}  // namespace

void StartCampaign(Driver& game, Front front, Side player, Difficulty difficulty) {
    CampainDataScript::InitCurrentCampainName(front);
    CampainDataScript::SetPlayerTag(TagOf(player));
    CampainDataScript::SetEnemyTag(TagOf(Opposite(player)));
    CampainDataScript::_BotDataForSave.DifficultyLevel = difficulty;
    SaveLoadScript::ResetCampaignFolder();
    game.Start(SceneManagerScript::CampainSceneName);
}

void LoadCampaign(Driver& game, Front front) {
    game.Start();
    game.Tap("CampainButton");
    game.Tap(NameOf(front));
    game.Tap("LoadButton");
    game.Frames(2);
}

void LookAt(Vec2 position, float size) {
    Camera::Main().Self().SetPosition(position);
    Camera::Main().SetSize(size);
    CampainUIScript::MoveUIToCameraPos();
    CampainUIScript::ResizeUIToCameraScale();
}

void TapRegion(Driver& game, int index) {
    Node& region = RegionsControllerScript::RegionsTR->Child(index);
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

void EndPlayersTurn(Driver& game) {
    game.Tap("EndRoundButton");
    game.Tap("WindowEndTurn/Yes");
}

void EndComputersTurn(Driver& game) {
    if (!game.WaitUntil([&game] { return game.TryFind("EndBotsTurnButton"); }))
        throw std::runtime_error("The computer's turn did not come to its button");
    game.Tap("EndBotsTurnButton");
}

}  // namespace parapet
