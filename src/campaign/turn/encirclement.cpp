/*
 * Marks which regions are cut off from their side's main territory. It splits the map into
 * connected groups of one owner, keeps the largest for each side and clears the mark on those
 * alone. Each call sets the state of every region anew.
 */
#include "campaign/turn/encirclement.hpp"

#include <cstddef>
#include <utility>

namespace parapet {
namespace {

// The regions that can be reached from `seed` without leaving its side.
std::vector<int> CollectGroup(const RegionMap& regions, int seed, std::vector<bool>& grouped) {
    // The group doubles as the search queue: it grows while the loop walks it, hence the index
    // instead of an iterator.
    std::vector<int> group{seed};
    grouped[seed] = true;
    for (std::size_t next = 0; next < group.size(); ++next) {
        for (const int neighbour : regions[group[next]].ConnectedRegionsIndexes) {
            if (!grouped[neighbour] && regions[neighbour].Owner() == regions[seed].Owner()) {
                // Marked on entry, so a region with several neighbours in the group is added once.
                grouped[neighbour] = true;
                group.push_back(neighbour);
            }
        }
    }
    return group;
}

}  // namespace

void EncirclementRegionsDetectControllerScript::IdentifyBritianAndGermanRegions(RegionMap& regions) {
    std::vector<bool> grouped(regions.size());
    BySide<std::vector<int>> mainGroups;
    for (int index = 0; index < std::ssize(regions); ++index) {
        RegionData& region = regions[index];
        // Provisional for all regions, so it has to come before the skip of those already grouped.
        region.EncircledState =
            region.CrewData[CrewKind::Officer] != 0 ? IsEncircled::OfficerInside : IsEncircled::Absolutely;
        if (grouped[index])
            continue;
        std::vector<int> group = CollectGroup(regions, index, grouped);
        if (group.size() > mainGroups[region.Owner()].size())
            mainGroups[region.Owner()] = std::move(group);
    }

    for (const std::vector<int>& group : mainGroups) {
        for (const int index : group)
            regions[index].EncircledState = IsEncircled::False;
    }
}

}  // namespace parapet
