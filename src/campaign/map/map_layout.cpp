/*
 * Reads a front's text map into region places. ReadLayout first gives each region its position and
 * owner and notes its cell; only when all cells are known can the second loop look up neighbours.
 * MapLayout does this once for each front and keeps the result.
 */
#include "campaign/map/map_layout.hpp"

#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "engine/assets.hpp"

namespace parapet {
namespace {

struct MapFile {
    const char* Name;
    Vec2 Origin;  // Of the first row's first cell.
};

const ByFront<MapFile> kMapFiles{{
    {"maps/west.txt", {-61.8f, 60.4125f}},
    {"maps/east.txt", {-25.18206f, 96.65578f}},
}};

// Half columns to the right and rows down. Odd rows are shifted by half a column.
using Cell = std::pair<int, int>;

// Rounding absorbs floating-point error. The upper right offset gives one half column right and
// one row up, the right one two half columns.
Cell Step(Cell from, Vec2 offset) {
    return {from.first + RoundToInt(2 * offset.x / kHexagonWidth),
            from.second - RoundToInt(offset.y / kHexagonRowHeight)};
}

std::vector<RegionPlace> ReadLayout(Front front) {
    const MapFile& file = kMapFiles[front];
    std::vector<RegionPlace> places(RegionCountOf(front));
    std::map<Cell, int> indexAt;

    std::istringstream lines(Assets::Read(file.Name));
    std::string line;
    for (int row = 0; std::getline(lines, line); ++row) {
        std::istringstream tokens(line);
        std::string token;
        // The step of two also happens after a ".", so empty cells keep their width.
        for (int halfColumn = row % 2; tokens >> token; halfColumn += 2) {
            if (token == ".")
                continue;
            // A token is a letter and an index: "E12" is region 12, held by Country1. An index
            // beyond the front's count makes at() throw.
            const int index = std::stoi(token.substr(1));
            RegionPlace& place = places.at(index);
            place.Position = file.Origin + Vec2(halfColumn * kHexagonWidth / 2, -row * kHexagonRowHeight);
            place.FirstOwner = token.front() == 'E' ? RegionTag::Country1 : RegionTag::Country2;
            indexAt[{halfColumn, row}] = index;
        }
    }

    for (const auto& [cell, index] : indexAt) {
        for (const Vec2& offset : PosRelativeMe) {
            // Cells without a region are skipped, so a place in the list does not tell the
            // direction.
            if (const auto neighbour = indexAt.find(Step(cell, offset)); neighbour != indexAt.end())
                places[index].Neighbours.push_back(neighbour->second);
        }
    }
    return places;
}

}  // namespace

const std::vector<RegionPlace>& MapLayout(Front front) {
    static ByFront<std::vector<RegionPlace>> layouts;
    if (layouts[front].empty())
        layouts[front] = ReadLayout(front);
    return layouts[front];
}

}  // namespace parapet
