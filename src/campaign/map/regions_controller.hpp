#pragma once

#include <optional>
#include <vector>

#include "campaign/map/region_data.hpp"
#include "engine/scripts/script.hpp"
#include "state/battle_quit.hpp"

namespace parapet {

class CrewDataScript;
class RegionScript;

// The root of the map. It opens the campaign, settles a battle that is waiting, and decides when to save.
class RegionsControllerScript final : public Script {
public:
    static inline Ref<Node> TR;
    static inline Ref<Node> RegionsTR;
    static inline Ref<Node> OtherCountriesTR;

    // The regions, and the two scripts that show each of them, all by region index.
    static inline RegionMap Regions;
    static inline std::vector<Ref<CrewDataScript>> CrewDataScripts;
    static inline std::vector<Ref<RegionScript>> RegionScripts;

    // As it was when the scene began.
    static bool IsTutorial() { return isTutorial_; }

    // Brings every region's counters and arrows up to date. Crew counts run to their new values over `time`.
    static void RefreshRegions(float time = 0);

    // Shows the map to the side whose turn it now is, and sets the computer going if that is its side.
    static void BeginTurn(float counterTime);

    // Saves the whole campaign. With a battle, that save is the last of this visit.
    static void Save(const std::optional<BattleQuitData>& unsettledBattle = std::nullopt);

    static void SaveAndQuitToMainMenu();
    static void QuitToMainMenu();

    void OnFocusChanged(bool focused) override;
    void OnQuit() override;

private:
    void OnCreate() override;
    void OnStart() override;

    static void OpenCampaign();
    static void LoadRegions();
    static void StartTutorialAfresh();
    static void SaveIfPlayersTurn();
    void BuildMap();

    static inline bool isTutorial_ = false;
    static inline bool maySave_ = false;
};

}  // namespace parapet
