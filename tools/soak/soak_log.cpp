/*
 * Keeps the soak's counts in a block of shared memory. Such a mapping reaches only processes
 * forked after it was made, so Shared must first be called before any run begins, as Soak does.
 * Runs then add to the same counts, and Print sums them up.
 */
#include "soak/soak_log.hpp"

#include <fmt/core.h>
#include <sys/mman.h>

#include <map>
#include <new>
#include <stdexcept>

namespace parapet {

SoakLog& SoakLog::Shared() {
    static SoakLog* const log = [] {
        void* memory =
            mmap(nullptr, sizeof(SoakLog), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::runtime_error("cannot share memory between the runs");
        // The log must hold plain numbers and fixed arrays only, as heap memory behind a member
        // would belong to a single process.
        return new (memory) SoakLog;
    }();
    return *log;
}

void SoakLog::Reached(std::string_view screen) {
    for (Screen& known : screens_) {
        // The first free slot takes the name, cut to 95 characters, and the comparison below then
        // matches it at once. When all 256 slots are taken, a new screen goes uncounted.
        if (known.Visits == 0)
            screen.copy(known.Name.data(), known.Name.size() - 1);
        if (screen.substr(0, known.Name.size() - 1) == known.Name.data()) {
            ++known.Visits;
            return;
        }
    }
}

int& SoakLog::Presses(std::string_view name) {
    // Names whose hashes meet share a counter, which only makes the monkey bored a little sooner.
    return presses_[std::hash<std::string_view>()(name) % presses_.size()];
}

void SoakLog::Print() const {
    std::map<std::string_view, int> sorted;
    for (const Screen& screen : screens_) {
        if (screen.Visits > 0)
            sorted[screen.Name.data()] = screen.Visits;
    }
    for (const auto& [name, visits] : sorted)
        fmt::print("{:7} {}\n", visits, name);
    fmt::print("{:.1f} minutes of game time in {} runs, {} of them killed\n", GameSeconds / 60, Runs, Kills);
}

}  // namespace parapet
