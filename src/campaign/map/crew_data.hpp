#pragma once

#include <map>

#include "campaign/map/region_data.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {

// Shows one region's record on the map: its counters, the arrows of its orders, or the cloud that hides them.
// Most regions are empty most of the time, so each of these is made only while there is something to show.
// Each region has one, on its "CrewData" (the region's crewDataScript).
class CrewDataScript final : public Script {
public:
    explicit CrewDataScript(int index) : index_(index) {}

    RegionData& Data() const;

    // To be called after any change to the record. Crew counts run to their new values over `time`.
    void Refresh(float time = 0);

private:
    using Arrows = std::map<int, Ref<Node>>;

    void OnCreate() override;

    bool ShowsNumbers() const;
    void SetTransitAndCraftGOState();
    void RefreshCrewCounters(bool isShown, float time);
    void RefreshDefenceCounters(bool isShown);
    void RefreshCraftCounters(bool isShown);
    void RefreshArrows(Arrows& arrows, const std::map<int, CrewCounts>& orders, bool isAttack);

    // The region's index, by which it finds its record and its region's own script (regionScript) in
    // RegionsControllerScript.
    int index_;
    Ref<Node> transitModeValues_;
    Ref<Node> craftModeValues_;

    Ref<Node> crewCounters_;
    Ref<Node> trenchesCounter_;
    Ref<Node> minesCounter_;
    Ref<Node> intellegenceLabel_;
    ByCrew<Ref<Node>> craftCounters_;
    Arrows transferArrows_;
    Arrows attackArrows_;
};

}  // namespace parapet
