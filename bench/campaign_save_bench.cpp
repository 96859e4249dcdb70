#include <benchmark/benchmark.h>

#include "engine/files.hpp"
#include "state/save_load.hpp"
#include "support/sample_campaign.hpp"
#include "support/temporary_folder.hpp"

namespace parapet {
namespace {

// The whole save of a campaign. The CPU column leaves out the wait for the disk; its target is 30 ms.
void CampaignSave(benchmark::State& state, Front front) {
    const TemporaryFolder folder;
    Files::SetDataFolder(folder.Path());
    OpenSampleCampaign(front);
    const auto regions = SampleRegions(front);

    for (auto _ : state) {
        if (!SaveLoadScript::SaveCampaign(regions, {}, std::nullopt))
            state.SkipWithError("The save failed");
    }
}
BENCHMARK_CAPTURE(CampaignSave, East, Front::East)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parapet
