// Plays the whole game at random, run after run on one data folder, and fails on the first thing that goes
// wrong.

#include <fmt/core.h>

#include "engine/files.hpp"
#include "engine/platform/application.hpp"
#include "engine/scripts/time.hpp"
#include "soak/monkey.hpp"
#include "soak/soak_log.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"
#include "support/program_run.hpp"

namespace parapet {
namespace {

constexpr float kLongestRun = 15 * 60;

// A folder with no files is a campaign that was begun and never saved.
void CheckThatCampaignsLoad(Driver&) {
    for (const Front front : kFronts) {
        // No front is passed to IsCampaignLoadable, so the current campaign has to be chosen
        // first.
        CampainDataScript::InitCurrentCampainName(front);
        const std::string folder =
            CampainDataScript::CampainFolderWay() + (front == Front::West ? "/West" : "/East");
        const bool loadable = SaveLoadScript::IsCampaignLoadable();
        if (!loadable && Files::Exists(folder + "/botData"))
            throw std::runtime_error("the campaign in " + folder + " no longer loads");
    }
}

void PlayOneRun(Driver& game, std::uint64_t seed, double untilSeconds) {
    SoakLog& log = SoakLog::Shared();
    Monkey monkey(game, seed);
    const double start = log.GameSeconds;
    // A run lasts from 10 to just under 910 seconds of game time, so a roll of 0.5 gives 460. The
    // soak's own end may cut it shorter.
    const double end = std::min(untilSeconds, start + 10 + monkey.Roll() * kLongestRun);
    // One roll settles how the run ends: about a quarter are killed at a file change, a quarter at
    // the end of their time, and the rest finish normally.
    const float fate = monkey.Roll();
    if (fate < 0.25f) {
        // The hook is set before Start, so changes made while starting count too. With 2.5 left,
        // the third change kills the program. If the run makes too few changes, it ends normally.
        Files::SetChangeHook([left = monkey.Roll() * 400](std::string_view, const std::string&) mutable {
            if (--left < 0)
                KillProgram();
        });
    }
    game.Start();
    while (log.GameSeconds < end && !Application::QuitRequested()) {
        monkey.Act();
        // A stopped clock counts at the pace of the player's.
        log.GameSeconds = start + std::max(Time::Now(), Time::FrameCount() / 60.0);
    }
    if (fate > 0.75f)
        KillProgram();
}

int Soak(std::uint64_t seed, double minutes) {
    const TemporaryFolder folder;
    SoakLog& log = SoakLog::Shared();
    try {
        while (log.GameSeconds < minutes * 60) {
            // Seed 3 with 7 runs behind it gives 300007, so runs of neighbouring seeds stay apart
            // for 100,000 runs. Runs is raised here, and the lines below see the new number.
            const std::uint64_t runSeed = seed * 100'000 + log.Runs++;
            const DriverOptions options{.Seed = runSeed,
                                        .Input = (seed + log.Runs) % 2 ? Device::Mouse : Device::Finger,
                                        .DataFolder = folder.Path(),
                                        .Aspect = log.Runs % 3 ? 16.f / 9 : 21.f / 9};
            // A false result counts as a kill. The play may happen in a process that dies, but the
            // loop still advances, because GameSeconds lies in shared memory.
            log.Kills += !RunProgram(options, [&](Driver& game) { PlayOneRun(game, runSeed, minutes * 60); });
            // The same options mean the same data folder, so this looks at whatever the run left
            // behind, killed or not.
            RunProgram(options, CheckThatCampaignsLoad);
        }
    } catch (const std::exception& error) {
        log.Print();
        // Runs has been raised already, so "run 8" is the one whose seed ended in 7.
        fmt::print(stderr, "seed {}, run {}: {}\n", seed, log.Runs, error.what());
        return 1;
    }
    log.Print();
    return 0;
}

}  // namespace
}  // namespace parapet

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: parapet_soak SEED MINUTES\n");
        return 2;
    }
    return parapet::Soak(std::strtoull(argv[1], nullptr, 10), std::strtod(argv[2], nullptr));
}
