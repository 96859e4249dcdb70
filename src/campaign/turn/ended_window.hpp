#pragma once

#include "campaign/hud/map_button.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// Names the campaign's winner above the totals of the whole war.
class WindowCampainEndedScript {
public:
    static constexpr const char* kTemplate = "Prefabs/CampainPrefabs/UI/WindowCampainEndedStats";

    static inline Ref<Node> TR;

    static void Open(Side winner);

    // Slides down until only its buttons show, so that the final map can be looked over.
    static void SetHidden(bool isHidden);
};

class WindowCampainEndedHideButtonScript final : public UniqueMapButton<WindowCampainEndedHideButtonScript> {
    void Clicked() override;

    bool hided_ = false;
};

class WindowCampainEndedOkButtonScript final : public UniqueMapButton<WindowCampainEndedOkButtonScript> {
    void Clicked() override;
};

void BuildEndedWindow(Node& root);

}  // namespace parapet
