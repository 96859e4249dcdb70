#pragma once

#include "campaign/map/region_data.hpp"
#include "state/campaign_records.hpp"

namespace parapet {

// Orders are only staged: the crews stay where they are until the turn ends. The caller keeps the counts within
// `FreeCrews` and the target's room. An order of no crews is no order.
void StageTransfer(RegionMap& regions, int sender, int receiver, const CrewCounts& crews);
void StageAttack(RegionMap& regions, int attacker, int target, const CrewCounts& crews);

// Takes back every transfer and attack staged from a region.
void AbortTransitionsFrom(RegionMap& regions, int sender);

// The most crews of a kind that an order may take, beside the other kinds in `chosen`.
int OrderLimit(const RegionData& from, const RegionData& to, const CrewCounts& chosen, CrewKind kind);

// What is left of `room` for one kind once the other kinds in `chosen` that share its places have theirs.
int RoomBeside(int room, const CrewCounts& chosen, CrewKind kind);

// Moves mines from the side's stock into a region. More than the region can hold are refused outright.
void ChangeNumberOfMinesByAdding(RegionData& region, CampainDataForSave& owner, int addedValue);
int MinesLimit(const RegionData& region, const CampainDataForSave& owner);

// Buys trench points for the player's region; nothing happens unless they fit and can be paid for.
void ChangeNumberOfTrenchesPointsByAdding(RegionData& region, CampainDataForSave& player, int hundredths);
// In hundredths.
int TrenchesLimit(const RegionData& region, const CampainDataForSave& owner);

// How many items `money` buys. Never negative.
int Affordable(int money, int cost);

// Spends one intelligence point on a hidden region. Returns whether it did.
bool Reconnoitre(RegionData& region, CampainDataForSave& player);

}  // namespace parapet
