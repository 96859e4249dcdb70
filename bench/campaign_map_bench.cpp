#include <benchmark/benchmark.h>

#include "foundation/scene_manager.hpp"
#include "support/campaign_player.hpp"

namespace parapet {
namespace {

// From the request for the scene to its first frame on screen, with the load and the save. The target is 300
// ms.
void MapLoad(benchmark::State& state, Front front) {
    Driver game;
    StartCampaign(game, front, Side::Right);
    game.DrawnFrame();  // Opens the display, which is no part of a load.
    for (auto _ : state) {
        SceneManagerScript::LoadScene(SceneManagerScript::CampainSceneName);
        game.Frames();
        game.DrawnFrame();
    }
}
BENCHMARK_CAPTURE(MapLoad, East, Front::East)->Unit(benchmark::kMillisecond)->UseRealTime();

// The opening view of the East, which is fully zoomed out. The target is 14 ms.
void MapFrame(benchmark::State& state, Front front) {
    Driver game;
    StartCampaign(game, front, Side::Right);
    game.DrawnFrame();
    for (auto _ : state)
        game.DrawnFrame();
}
BENCHMARK_CAPTURE(MapFrame, East, Front::East)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace parapet
