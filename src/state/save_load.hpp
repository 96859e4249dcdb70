#pragma once

#include <optional>
#include <vector>

#include "state/battle_quit.hpp"
#include "state/campaign_records.hpp"
#include "state/menu_records.hpp"
#include "state/opponent_records.hpp"
#include "state/region_record.hpp"
#include "state/unit_stats.hpp"

namespace parapet {

// The store of saved files. A save that fails is logged, returns false and leaves the old files as they were;
// a process that dies during one leaves either the old files or the new.
class SaveLoadScript {
public:
    // The main menu's records. A file that is missing gives the defaults, and so does one that cannot be read,
    // which is logged and renamed aside.
    static bool SaveMainMenuData(const MainMenuSaveData& saveData);
    static MainMenuSaveData LoadMainMenuData();
    static bool SaveMainMenuCampainWindowScript(const CampainWindowSaveData& saveData);
    static CampainWindowSaveData LoadMainMenuCampainWindowSaveData();
    static bool SaveMainMenuAttrictionWindowScript(const AttrictionWindowSaveData& saveData);
    static AttrictionWindowSaveData LoadMainMenuAttrictionWindowSaveData();
    static bool SaveMainMenuSingleGameWindowScript(const SingleGameSaveData& saveData);
    static SingleGameSaveData LoadMainMenuSingleGameWindowData();

    // Everything below works on the campaign that `CampainDataScript::CurrentCampainName` names.

    // Saves the campaign as one whole: the records of `CampainDataScript`, the unit statistics of `BattleData`
    // and the arguments. `regionDatasForSave` holds every region at its index. With an `unsettledBattle` the
    // battle-exit flag and the quit record are written too; without one they are removed.
    static bool SaveCampaign(const std::vector<SavingRegionData>& regionDatasForSave, const CampainStats& stats,
                             const std::optional<BattleQuitData>& unsettledBattle);
    // Writes the six tables of unit statistics. From the battle, it first puts the supports that are left back
    // into both sides' stock.
    static bool SaveBattleData(bool isCalledFromBattleScene);

    // Whether a campaign was ever started on this front.
    static bool CampaignFolderExists();
    // Whether the opponent's file is there and names both sides, and every other file that is there can be
    // read.
    static bool IsCampaignLoadable();
    // Whether a load has met a file that it could not read. Such a load gives nothing, and from then on the
    // campaign's files are left alone: every save is refused.
    static bool IsCampaignDamaged();
    // Leaves the campaign's folder there and empty, for a new campaign.
    static bool ResetCampaignFolder();

    // A file that is missing gives nothing, or for these first two the record that `CampainDataScript` holds.
    static BotDataForSave LoadBotData();
    static PlayerBotDataForSave LoadPlayerBotData();
    static std::optional<BySide<CampainDataForSave>> LoadCampainData();
    static std::optional<std::vector<SavingRegionData>> LoadRegionData();
    static std::optional<CampainStats> LoadCampainStats();
    static std::optional<BySupport<BySide<SupportCharacts>>> LoadSupportData();
    static std::optional<ByCrew<BySide<CrewsCharacts>>> LoadCrewsCharactsData();
    static std::optional<BySide<TankCharacts>> LoadTankCharactsData();
    static std::optional<BySide<OfficerCharacts>> LoadOfficersCharactsData();
    static std::optional<BySide<MinesCharacts>> LoadMinesCharactsData();
    static std::optional<BySide<AssaultCharacts>> LoadAssaultsCharactsData();
};

}  // namespace parapet
