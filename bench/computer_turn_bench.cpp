#include <benchmark/benchmark.h>

#include "campaign/ai/build_planner.hpp"
#include "engine/log.hpp"
#include "support/paper_war.hpp"

namespace parapet {
namespace {

// A late turn in the East, with crews in every second region that the computer holds. Target: 16 ms.
void ComputerTurn(benchmark::State& state) {
    Log::Redirect([](Log::Level, std::string_view) {});
    PaperWar war(Front::East, Side::Right);
    for (int move = 0; move < 60; ++move)
        war.PlayMove();
    int garrisons = 0;
    for (std::size_t index = 0; index < war.Regions.size(); index += 2) {
        if (RegionData& region = war.Regions[index]; region.Owner() == Side::Right) {
            region.CrewData = {5, 1, 0, 1, 1, 0};
            ++garrisons;
        }
    }
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        PaperWar turn = war;
        state.ResumeTiming();
        PlanComputerTurn(turn.Regions, Front::East, Side::Right, turn.Record, turn.Stock);
    }
    state.counters["garrisons"] = garrisons;
    Log::Redirect({});
}
BENCHMARK(ComputerTurn)->Name("ComputerTurn/East")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parapet
