#pragma once

#include <string>

#include "engine/scripts/script.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// A region's six crew counts. Their colour tells how full the region is, from red through yellow to green.
// CounterHumanCrewInRegionScript: the five kinds of infantry, all in the colour of the region's infantry.
// CounterTankCrewsInRegionScript: the tanks, in a colour of their own.
class CrewsCountersScript final : public Script {
public:
    // Runs from the numbers shown to the new ones over `time` seconds of game time.
    void ChangeValues(const CrewCounts& crews, float time);

private:
    // Hidden halfway, it comes back with the final numbers.
    void OnDisable() override;

    Routine Count(CrewCounts from, float time);
    void Show(const CrewCounts& from, float progress);

    CrewCounts shown_;
    CrewCounts final_;
};

// Writes the number of a trench, mine or production counter (CounterTrenchesInRegionScript,
// CounterMinesInRegionScript).
void SetCounterText(Node& counter, std::string_view text);

// Trench points with both their decimals: 10 is "0.10".
std::string HundredthsText(int hundredths);

}  // namespace parapet
