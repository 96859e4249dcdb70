#include <benchmark/benchmark.h>

#include <fstream>

#include "foundation/scene_manager.hpp"
#include "support/campaign_player.hpp"

namespace parapet {
namespace {

double ResidentMegabytes() {
    constexpr double kPagesPerMegabyte = 256;
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident / kPagesPerMegabyte;
}

void Visit(Driver& game, const char* scene) {
    SceneManagerScript::LoadScene(scene);
    game.Frames(2);
    game.DrawnFrame();
}

// Fifty scene changes between the eastern map and the menu. Target: under 300 MB, and no growth.
// Other benchmarks leave their memory behind in the process, so run this one alone.
void Memory(benchmark::State& state) {
    Driver game;
    StartCampaign(game, Front::East, Side::Right);
    const auto roundTrips = [&game](int count) {
        for (int trip = 0; trip < count; ++trip) {
            Visit(game, SceneManagerScript::MainMenuSceneName);
            Visit(game, SceneManagerScript::CampainSceneName);
        }
    };
    roundTrips(3);
    const double before = ResidentMegabytes();
    for ([[maybe_unused]] auto _ : state)
        roundTrips(25);
    state.counters["MB"] = ResidentMegabytes();
    state.counters["MB grown"] = ResidentMegabytes() - before;
}
BENCHMARK(Memory)->Name("Memory/East")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parapet
