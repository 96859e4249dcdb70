/*
 * Builds the region records that a new campaign starts from. Init first makes one record for each
 * place in the front's layout, with its country and neighbours, and then Deploy writes the
 * garrison tables over them. The tables name regions by their position in that layout, so all the
 * records must exist before Deploy runs, and a layout whose order changes needs new tables.
 */
#include "campaign/map/opening_deployment.hpp"

#include <span>

#include "campaign/map/map_layout.hpp"

namespace parapet {
namespace {

// Region is an index into the RegionMap. Trenches are kept here as whole hundredths of a point and
// become a float only in Deploy.
struct Garrison {
    int Region;
    int Riflemen;
    int TrenchHundredths;
};

// Each entry reads region, riflemen, trench hundredths: {644, 4, 5} gives region 644 four riflemen
// and 0.05 trench points.
constexpr Garrison kWestGermanFront[]{{644, 4, 5}, {643, 3, 6}, {641, 5, 4}, {647, 5, 6}, {646, 6, 7},
                                      {484, 3, 5}, {487, 3, 5}, {489, 3, 4}, {648, 3, 7}, {392, 4, 8},
                                      {391, 6, 6}, {390, 5, 5}, {389, 4, 4}, {388, 2, 7}, {382, 3, 4}};
constexpr Garrison kWestGermanRear[]{{642, 1, 4}, {490, 1, 4}, {488, 1, 4}, {475, 1, 4},
                                     {477, 1, 4}, {384, 1, 4}, {386, 1, 4}};
constexpr Garrison kWestFrenchFront[]{
    {0, 2, 8},    {1, 1, 9},   {2, 3, 10},  {3, 2, 6},   {5, 2, 11}, {6, 2, 13}, {8, 3, 9},   {9, 2, 7},
    {380, 1, 11}, {10, 1, 12}, {11, 1, 10}, {12, 1, 10}, {13, 2, 7}, {14, 3, 9}, {15, 4, 11}, {16, 3, 14}};
constexpr Garrison kWestFrenchRear[]{{32, 1, 3}, {30, 1, 5}, {4, 1, 4},  {26, 1, 3},
                                     {24, 1, 6}, {22, 1, 3}, {20, 1, 4}, {18, 1, 3}};
constexpr Garrison kEastGermanFront[]{
    {308, 4, 2}, {309, 3, 2}, {310, 5, 3}, {311, 5, 2}, {313, 6, 4}, {315, 3, 3}, {317, 3, 2}, {319, 3, 3},
    {318, 3, 3}, {321, 4, 2}, {323, 6, 4}, {325, 5, 3}, {337, 4, 2}, {336, 2, 4}, {331, 3, 3}, {333, 4, 3},
    {335, 3, 2}, {410, 5, 4}, {344, 5, 3}, {412, 6, 3}, {415, 3, 2}, {418, 3, 3}, {420, 3, 4}, {419, 3, 2},
    {432, 4, 1}, {421, 6, 3}, {435, 5, 2}, {423, 4, 1}, {424, 2, 4}, {459, 3, 2}, {460, 4, 3}, {461, 3, 4},
    {471, 5, 2}, {474, 5, 3}, {472, 6, 1}, {468, 3, 3}, {496, 3, 4}, {498, 3, 2}};
constexpr Garrison kEastGermanRear[]{{307, 1, 1}, {312, 1, 1}, {316, 1, 1}, {320, 1, 1}, {324, 1, 1},
                                     {327, 1, 1}, {329, 1, 1}, {332, 1, 1}, {338, 1, 1}, {345, 1, 1},
                                     {417, 1, 1}, {428, 1, 1}, {436, 1, 1}, {463, 2, 1}, {473, 1, 1},
                                     {465, 1, 1}, {495, 1, 1}};
// The eastern tables reach up to index 1163, in the Russian rear, so the eastern layout needs at
// least 1164 places.
constexpr Garrison kEastRussianFront[]{
    {833, 2, 3},  {832, 1, 3},  {831, 3, 4},  {830, 2, 3},  {829, 2, 2},  {825, 2, 3},  {824, 3, 3},
    {822, 2, 4},  {821, 1, 5},  {767, 1, 2},  {783, 1, 3},  {766, 1, 3},  {763, 2, 4},  {759, 3, 5},
    {762, 4, 2},  {778, 3, 3},  {776, 2, 3},  {758, 1, 4},  {764, 3, 2},  {769, 2, 3},  {772, 2, 4},
    {781, 2, 2},  {773, 3, 3},  {775, 2, 4},  {774, 1, 5},  {803, 1, 3},  {806, 1, 4},  {815, 1, 4},
    {807, 2, 3},  {809, 3, 4},  {1012, 4, 5}, {1090, 3, 2}, {1087, 2, 3}, {1086, 1, 4}, {1142, 3, 2},
    {1160, 2, 3}, {1161, 2, 4}, {1158, 2, 5}};
constexpr Garrison kEastRussianRear[]{{842, 1, 3}, {840, 1, 5}, {828, 1, 4},  {787, 1, 3},  {760, 1, 6},
                                      {782, 1, 3}, {777, 1, 4}, {771, 1, 3},  {757, 1, 3},  {786, 1, 5},
                                      {805, 1, 4}, {794, 1, 3}, {1011, 1, 6}, {1089, 1, 3}, {1163, 1, 4}};

// The officers are the same for a whole table, so they come as an argument instead of a column.
// The region index is used unchecked: an entry beyond the end of the map would write outside the
// vector.
void Deploy(RegionMap& regions, std::span<const Garrison> line, int officersEach) {
    for (const Garrison& garrison : line) {
        CrewCounts crews;
        crews[CrewKind::Rifleman] = garrison.Riflemen;
        crews[CrewKind::Officer] = officersEach;
        regions[garrison.Region].InitForStartOfCampain(crews, FromHundredths(garrison.TrenchHundredths), 0);
    }
}

}  // namespace

RegionMap InitializateBeginOfWW1CrewsPositionsInMapScript::Init(Front front) {
    RegionMap regions;
    // The order of the layout becomes the index of each region, which the neighbour lists and the
    // garrison tables both use.
    for (const RegionPlace& place : MapLayout(front)) {
        RegionData& region = regions.emplace_back();
        // The layout's owner is reduced to its side first, and the front then decides which
        // country stands for that side.
        region.MyCountry = CountryOf(front, SideOf(place.FirstOwner));
        region.ConnectedRegionsIndexes = place.Neighbours;
    }

    // Three of each front's four tables bring one officer to every region. The last, the French or
    // Russian rear, brings none: region 32 starts with a single rifleman and nobody to command
    // him.
    if (front == Front::West) {
        Deploy(regions, kWestGermanFront, 1);
        Deploy(regions, kWestGermanRear, 1);
        Deploy(regions, kWestFrenchFront, 1);
        Deploy(regions, kWestFrenchRear, 0);
    } else {
        Deploy(regions, kEastGermanFront, 1);
        Deploy(regions, kEastGermanRear, 1);
        Deploy(regions, kEastRussianFront, 1);
        Deploy(regions, kEastRussianRear, 0);
    }
    return regions;
}

}  // namespace parapet
