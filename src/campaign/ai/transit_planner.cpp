#include <algorithm>
#include <optional>

#include "campaign/ai/order_planner.hpp"
#include "campaign/orders/order_rules.hpp"
#include "engine/log.hpp"

namespace parapet {
namespace {

constexpr int kMostPassesWithoutAFind = 300;
constexpr int kMostTries = 3;

// A chain of neighbours from the sender. Only its first step and its last two regions ever matter.
struct Way {
    int FirstStep;
    int BeforeLast;
    int Last;
    int Length;

    Way Extended(int region) const { return {Length == 1 ? region : FirstStep, Last, region, Length + 1}; }
    Way Branched(int region) const { return {Length == 2 ? region : FirstStep, BeforeLast, region, Length}; }
};

// A breadth-first search for enemy regions that can be taken up again after each find.
class EnemySearch {
public:
    EnemySearch(const RegionMap& regions, int sender)
        : regions_(regions),
          side_(regions[sender].Owner()),
          checkedRegions_(regions.size()),
          potencialWays_{{sender, sender, sender, 1}} {
        checkedRegions_[sender] = true;
    }

    // One pass. A find ends it at once and takes the way out; the next pass then repeats the same depth, and
    // drops the ways that this one has finished with.
    std::optional<Way> CreatePotencialWaysForTransitions() {
        const std::size_t count = potencialWays_.size();
        dead_.clear();
        for (std::size_t index = 0; index < count; ++index) {
            const Way& way = potencialWays_[index];
            bool grew = false;
            for (const int next :
                 regions_[way.Length > waveCount_ ? way.BeforeLast : way.Last].ConnectedRegionsIndexes) {
                if (checkedRegions_[next])
                    continue;
                checkedRegions_[next] = grew = true;
                const std::size_t grown = Grow(index, next);
                if (regions_[next].Owner() != side_)
                    return TakeOut(grown);
            }
            if (!grew)
                dead_.push_back(index);
        }
        for (const std::size_t index : dead_)
            potencialWays_[index].Length = 0;
        std::erase_if(potencialWays_, [](const Way& way) { return way.Length == 0; });
        ++waveCount_;
        return {};
    }

private:
    // The first neighbour lengthens a way, and each further one branches off it.
    std::size_t Grow(std::size_t index, int region) {
        const Way way = potencialWays_[index];
        if (way.Length <= waveCount_) {
            potencialWays_[index] = way.Extended(region);
            return index;
        }
        potencialWays_.push_back(way.Branched(region));
        return potencialWays_.size() - 1;
    }

    Way TakeOut(std::size_t index) {
        const Way way = potencialWays_[index];
        potencialWays_.erase(potencialWays_.begin() + index);
        return way;
    }

    const RegionMap& regions_;
    Side side_;
    std::vector<char> checkedRegions_;
    std::vector<Way> potencialWays_;
    std::vector<std::size_t> dead_;
    int waveCount_ = 1;
};

// Returns whether all that the sender holds is now on its way out.
bool SetNewTransition(RegionMap& regions, int sender, int receiver) {
    const RegionData& from = regions[sender];
    if (from.Owner() != regions[receiver].Owner())
        return false;
    StageTransfer(regions, sender, receiver, AllCrewsThatFit(from, regions[receiver]));
    return std::ranges::all_of(
        kCrewKinds, [&from](CrewKind kind) { return from.OutputCrewData[kind] >= from.CrewData[kind]; });
}

void TransitTowardTheEnemy(RegionMap& regions, int sender) {
    EnemySearch search(regions, sender);
    int passes = 0;
    int firstLength = 0;
    for (int tries = 0; tries < kMostTries;) {
        const std::optional<Way> way = search.CreatePotencialWaysForTransitions();
        if (!way && passes < kMostPassesWithoutAFind) {
            if (++passes == kMostPassesWithoutAFind)
                Log::Info("whilecyclelooped");
            continue;
        }
        if (way && tries == 0)
            firstLength = way->Length;
        if (way && (way->Length > firstLength + 1 || SetNewTransition(regions, sender, way->FirstStep)))
            return;
        ++tries;
    }
}

}  // namespace

void TransitCrewsTowardNearestOpponentRegions(RegionMap& regions, Side side) {
    if (CountRegions(regions)[Opposite(side)] == 0)
        return;
    for (int index = 0; index < std::ssize(regions); ++index) {
        const RegionData& region = regions[index];
        const bool canMove = !region.IsInAttack && region.EncircledState != IsEncircled::Absolutely;
        if (region.Owner() == side && canMove && AnyCrewsIn(region.CrewData))
            TransitTowardTheEnemy(regions, index);
    }
}

}  // namespace parapet
