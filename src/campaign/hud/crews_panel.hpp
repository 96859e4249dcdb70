#pragma once

#include "engine/scripts/script.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The panel at the right: the chosen region's crews, or in Craft mode those that it has on order.
class RegionCrewsInfoPanelScript final : public Script {
public:
    static constexpr const char* kName = "CrewsPanel";

    static inline Ref<RegionCrewsInfoPanelScript> This;

    static void OpenPanel(const CrewCounts& crewData);
    static void ClosePanel();

private:
    void OnCreate() override { This = this; }
};

// A gauge of how many of a region's places one crew kind fills.
class ScaleScript final : public Script {
public:
    explicit ScaleScript(CrewKind kind) : kind_(kind) {}

    void ChangeScale(float finalValue, float time);

private:
    Routine Grow(float fill, float time);

    CrewKind kind_;
};

void BuildCrewsPanel(Node& hud);

}  // namespace parapet
