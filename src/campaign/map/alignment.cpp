/*
 * Snaps the map's regions to a regular hexagon grid, spreading from one anchor through the lists
 * of neighbours. The start reads all the positions, aligns them as plain numbers and only then
 * moves the nodes. A region that no chain of neighbours joins to the anchor keeps its place.
 */
#include "campaign/map/alignment.hpp"

#include "campaign/map/map_layout.hpp"
#include "campaign/map/regions_controller.hpp"

namespace parapet {
namespace {

// The anchor itself does not move. It is an index, so the map needs at least 381 regions.
constexpr int kAnchorRegion = 380;
// An offset smaller than this counts as none.
constexpr float kTolerance = 0.5f;

// Only the direction counts, not the distance: (3, 0.2) gives one width to the right, and (0.3,
// -2) the lower left neighbour.
Vec2 NearestGridOffset(Vec2 offset) {
    const float side = offset.x > kTolerance ? 1 : -1;
    if (std::abs(offset.y) <= kTolerance)
        return {side * kHexagonWidth, 0};
    return {side * kHexagonWidth / 2, offset.y > 0 ? kHexagonRowHeight : -kHexagonRowHeight};
}

}  // namespace

void AlignRegions(const RegionMap& regions, std::vector<Vec2>& positions, int anchor) {
    std::vector<bool> isAligned(regions.size());
    isAligned[anchor] = true;
    for (std::vector<int> waiting{anchor}; !waiting.empty();) {
        const int current = waiting.back();
        waiting.pop_back();

        // What each hexagon's AlignmentRegionsPositionScript does: it places those of its neighbours that are
        // not placed yet, and then hands on to them.
        std::vector<int> placed;
        for (const int neighbour : regions[current].ConnectedRegionsIndexes) {
            if (isAligned[neighbour])
                continue;
            // Marked on being placed, so each region is placed and queued at most once, even where
            // neighbours form a ring.
            isAligned[neighbour] = true;
            positions[neighbour] =
                positions[current] + NearestGridOffset(positions[neighbour] - positions[current]);
            placed.push_back(neighbour);
        }
        // Reversed because the back is taken first: the first neighbour placed is the next to hand
        // on. The order matters, as a region's place depends on which neighbour reaches it first.
        waiting.insert(waiting.end(), placed.rbegin(), placed.rend());
    }
}

void AlignmentController::OnStart() {
    std::vector<Vec2> positions;
    // Child order has to match the indexes of Regions, which AlignRegions() uses for both.
    for (const Node* region : RegionsControllerScript::RegionsTR->Children())
        positions.emplace_back(region->Position());
    AlignRegions(RegionsControllerScript::Regions, positions, kAnchorRegion);
    for (Node* region : RegionsControllerScript::RegionsTR->Children())
        region->SetPosition(positions[region->SiblingIndex()]);
}

}  // namespace parapet
