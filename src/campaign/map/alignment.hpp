#pragma once

#include <vector>

#include "campaign/map/region_data.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {

// Snaps roughly placed regions onto the grid, spreading depth first over the neighbour lists from `anchor`,
// which stays where it is. Regions that cannot be reached from it are not moved.
void AlignRegions(const RegionMap& regions, std::vector<Vec2>& positions, int anchor);

// An aid for whoever edits a map: put it into the map's scene and it aligns the hexagons when it starts.
class AlignmentController final : public Script {
private:
    void OnStart() override;
};

}  // namespace parapet
