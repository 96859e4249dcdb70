#pragma once

#include "support/driver.hpp"

namespace parapet {

// Brings a hexagon or a button of either upgrade menu into view and taps it.
void TapUpgrade(Driver& game, Node& item);

// Buys, by pointer, the hexagons that are on sale until `count` are bought or none is left. `refill` runs
// before each. Returns how many were bought.
int BuyHexagons(Driver& game, int count, const std::function<void()>& refill);

}  // namespace parapet
