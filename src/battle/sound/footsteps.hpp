#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// Keeps a few looping footstep sources, its children, on the running men nearest to the middle of the view.
class FootstapsAudioControllerScript final : public Script {
public:
    // Whether the man is running is asked on the object-addressed bus, under `headId`.
    static void AddVisibleUnit(Node& unit, int headId);
    static void RemoveVisibleUnit(Node& unit);

    // Silences the footsteps for good.
    static void BattleEnded();

private:
    struct VisibleUnit {
        Ref<Node> Unit;
        int HeadId;
    };

    void OnCreate() override { this_ = this; }
    void OnFrame() override;
    std::vector<Ref<Node>> NearestRunningUnits();
    void SilenceSourcesFrom(int index);
    Routine PlaceSources(std::vector<Ref<Node>> units);

    static inline Ref<FootstapsAudioControllerScript> this_;

    std::vector<VisibleUnit> visibleHumanUnits_;
    float checkTime_ = 1;
};

}  // namespace parapet
