#pragma once

#include "state/vocabulary.hpp"
#include "support/driver.hpp"

namespace parapet {

// Opens the map of a new campaign, as the menu would.
void StartCampaign(Driver& game, Front front, Side player, Difficulty difficulty = Difficulty::Easy);

// Starts the game and loads the saved campaign through the menu.
void LoadCampaign(Driver& game, Front front);

// Moves the view over a region if need be, taps it, and lets the side panels slide.
void TapRegion(Driver& game, int index);

// Puts the view somewhere at once.
void LookAt(Vec2 position, float size);

// Chooses one region, then its neighbour, and confirms the order as it is offered.
void GiveOrder(Driver& game, int from, int to);

// The neighbour of a region in one of the six directions of `PosRelativeMe`, or -1.
int NeighbourOf(int region, int direction);

// Fills a region of the player's on the front and its neighbours with crews, then orders a transfer into it
// along its row, an attack out of it along the row and an attack of the computer's into it. Returns it.
int GiveOrdersAcrossTheFront(Driver& game);

// Taps End Round and Yes.
void EndPlayersTurn(Driver& game);

// Waits for the computer's button and taps it.
void EndComputersTurn(Driver& game);

}  // namespace parapet
