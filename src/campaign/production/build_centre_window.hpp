#pragma once

#include "campaign/hud/map_button.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// Asks, over the craft window, whether to pay for a production centre; or tells how much money is missing.
class CraftMode_WindowBuildPotencialCrewScript final : public Script {
public:
    static constexpr const char* kTemplate =
        "Prefabs/CampainPrefabs/CraftModePrefabs/CraftMode_WindowBuildPotencialCrew";

    static inline Ref<Node> TR;

    static void Open(CrewKind kind);
    static void Close(bool isApply);

private:
    void OnCreate() override { TR = Self(); }

    static inline CrewKind currentKind_ = CrewKind::Rifleman;
};

class CraftOKBuildPotencialCrewButtonScript final
    : public UniqueMapButton<CraftOKBuildPotencialCrewButtonScript> {
    void Clicked() override { CraftMode_WindowBuildPotencialCrewScript::Close(true); }
};

void BuildCentreWindow(Node& root);

}  // namespace parapet
