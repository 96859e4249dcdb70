// The files of a campaign, which only make sense together.

#include <algorithm>

#include "engine/file_transaction.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "nrbf/graph.hpp"
#include "state/campaign_data.hpp"
#include "state/save_files.hpp"

namespace parapet {
namespace {

// One file of a campaign, and what it holds.
template <class Root>
struct CampaignFile {
    std::string Way;
};

// The template argument ties each path to its record type, so Load and Add cannot pair a file with
// the wrong record. The paths are those of existing saves; a renamed one would no longer be found.
const CampaignFile<BySide<CampainDataForSave>> SaveCampainDataWay{"/campainData"};
const CampaignFile<BotDataForSave> SaveBotDataWay{"/botData"};
const CampaignFile<PlayerBotDataForSave> SavePlayerBotDataWay{"/playerBotData"};
const CampaignFile<RegionRecords> SaveRegionsDataWay{"/regdata.vexard"};
const CampaignFile<SupportTable> SaveSupportDataWay{"/campain_supportdata"};
const CampaignFile<CrewsTable> SaveCrewsCharactsDataWay{"/campain_crewscharactsdata"};
const CampaignFile<BySide<TankCharacts>> SaveTankCharactsDataWay{"/campain_tankcharactsdata"};
const CampaignFile<BySide<OfficerCharacts>> SaveOfficersCharactsDataWay{"/campain_officersData"};
const CampaignFile<BySide<MinesCharacts>> SaveMinesCharactsDataWay{"/campain_minesData"};
const CampaignFile<BySide<AssaultCharacts>> SaveAssaultsCharactsDataWay{"/campain_assaultsData"};
const CampaignFile<BattleQuitData> SaveBattleQuitDataWay{"/bq"};
const CampaignFile<CampainStats> kStatsWay{"CampainStatsData.vexacsd"};
// This file is empty and only its presence counts, so it has no record type and is a bare path.
const std::string SaveExitDataWay = "/battleexit";

// The number in the name of the empty file that is left behind when the flag or the quit record is amiss.
enum class Marker { NoQuitRecord = 0, NoFlag = 2, FlagNotCreated = 5 };

// The folder in which a load has met an unreadable file.
std::string damagedFolder;

// Worked out afresh at each call, so a change of CurrentCampainName redirects all later loads and
// saves to another front's folder.
std::string Folder() {
    return CampainDataScript::CampainFolderWay() + "/" +
           std::string(NameOf(CampainDataScript::CurrentCampainName));
}

// The path of one of the campaign's files, after any interrupted save has been completed.
std::string PathOf(const std::string& way) {
    // Recovery has to come before the path is used, or a reader could see some files from before
    // an interrupted save and some from after it.
    FileTransaction::Recover(Folder());
    return Folder() + "/" + way;
}

// Indexes run from 0 to the region count less one, so -1 and the count itself are both refused.
bool IsRegion(int index) {
    return index >= 0 && index < RegionCountOf(CampainDataScript::CurrentCampainName);
}

// The number of regions must match exactly, and every neighbour listed must exist, because the
// indexes in these records refer to positions on this front's map.
bool FitsTheFront(const RegionRecords& regions) {
    const Front front = CampainDataScript::CurrentCampainName;
    return std::ssize(regions) == RegionCountOf(front) &&
           std::ranges::all_of(regions, [](const SavingRegionData& region) {
               return std::ranges::all_of(region.ConnectedRegionsIndexes, IsRegion);
           });
}

// All five bearing regions must exist; an index that means "no region" is not accepted.
bool FitsTheFront(const PlannerDataForSave& planner) {
    return std::ranges::all_of(
        std::array{planner.IndexOfNorthBearingRegion, planner.IndexOfNorthCenterBearingRegion,
                   planner.IndexOfCenterBearingRegion, planner.IndexOfSouthCenterBearingRegion,
                   planner.IndexOfSouthBearingRegion},
        IsRegion);
}

template <class Root>
Root DecodeForFront(std::string_view bytes) {
    Root root = Decode<Root>(bytes);
    // The check is compiled in just for record types that have a FitsTheFront overload. For the
    // others, such as the unit tables, Decode alone decides.
    if constexpr (requires { FitsTheFront(root); })
        nrbf::Require(FitsTheFront(root), "the regions are not those of this front");
    return root;
}

// The result is empty both when there is nothing to read and when reading fails. Only the failure
// marks the folder as damaged, and root is assigned after decoding has succeeded, so a half-read
// record is not returned.
template <class Root>
std::optional<Root> Load(const CampaignFile<Root>& file) {
    std::optional<Root> root;
    const bool isReadable = TryLoading([&] {
        if (const auto bytes = ReadSavedFile(PathOf(file.Way)))
            root = DecodeForFront<Root>(*bytes);
    });
    // From here on Save refuses to write to this folder, which keeps the unreadable file from
    // being mixed with newer ones. ResetCampaignFolder or a new IsCampaignLoadable run lifts the
    // mark.
    if (!isReadable)
        damagedFolder = Folder();
    return root;
}

// A record that would be refused by the next load must not take the place of a good one.
template <class Root>
void Add(FileTransaction& save, const CampaignFile<Root>& file, const Root& root) {
    std::string bytes = Encode(root);
    // The decoded copy is dropped; the call is made for the exception it throws on a bad record.
    // That exception leaves Save before Commit, so the other files of the same save stay as they
    // were too.
    DecodeForFront<Root>(bytes);
    save.Write(file.Way, std::move(bytes));
}

// The tables are written straight from BattleData, so the store keeps no copies of them (SupCharacts,
// CrewsCharacts, TanksCharacts, OfficersCharacts, _MinesCharacts, _AssaultCharacts).
void AddUnitStatistics(FileTransaction& save) {
    Add(save, SaveSupportDataWay, BattleData::SupportSides);
    Add(save, SaveCrewsCharactsDataWay, BattleData::CrewsSides);
    Add(save, SaveTankCharactsDataWay, BattleData::TankSides);
    Add(save, SaveOfficersCharactsDataWay, BattleData::OfficerSides);
    Add(save, SaveMinesCharactsDataWay, BattleData::MinesSides);
    Add(save, SaveAssaultsCharactsDataWay, BattleData::AssaultSides);
}

// Makes all the changes that `describe` lists, or none.
bool Save(const std::function<void(FileTransaction&)>& describe) {
    return TrySaving([&] {
        // Thrown inside TrySaving, so that the refusal reaches the caller in the same way as a
        // failed write.
        if (SaveLoadScript::IsCampaignDamaged())
            throw FileError("the campaign has an unreadable file");
        FileTransaction save(Folder());
        describe(save);
        // Commit must stay last: an exception from describe skips it, and the changes listed so
        // far are then not made.
        save.Commit();
    });
}

// A failed check counts as absent and, unlike a failure in Load, does not mark the campaign as
// damaged.
bool Has(const std::string& way) {
    bool exists = false;
    TryLoading([&] { exists = Files::Exists(PathOf(way)); });
    return exists;
}

// Written directly and not through Save, since CreateFlagBattleExitFile calls this just after Save
// has failed. Marker::FlagNotCreated, for example, leaves "errorFlag5". A damaged campaign gets no
// marker.
void LeaveMarker(Marker marker) {
    if (!SaveLoadScript::IsCampaignDamaged())
        TrySaving([&] { Files::Write(Folder() + "/errorFlag" + std::to_string(IndexOf(marker)), ""); });
}

// A missing folder is only logged, as there is no place for a marker. A missing file is logged and
// leaves the marker given by the caller. Otherwise the file is removed in a transaction of its
// own.
void Delete(const std::string& way, Marker ifMissing, const std::string& complaint) {
    if (!SaveLoadScript::CampaignFolderExists()) {
        Log::Info("error");
    } else if (!Has(way)) {
        Log::Info(complaint);
        LeaveMarker(ifMissing);
    } else {
        Save([&](FileTransaction& save) { save.Remove(way); });
    }
}

}  // namespace

bool SaveLoadScript::SaveCampaign(const RegionRecords& regionDatasForSave, const CampainStats& stats,
                                  const std::optional<BattleQuitData>& unsettledBattle) {
    // Everything goes into one transaction, because the map, the money, the planners and the unit
    // tables describe the same moment.
    return Save([&](FileTransaction& save) {
        Add(save, SaveCampainDataWay, CampainDataScript::_CampainDataForSave);
        Add(save, SaveBotDataWay, CampainDataScript::_BotDataForSave);
        Add(save, SavePlayerBotDataWay, CampainDataScript::_PlayerBotDataForSave);
        Add(save, SaveRegionsDataWay, regionDatasForSave);
        // A tutorial keeps no statistics.
        if (CampainDataScript::_BotDataForSave.DifficultyLevel != Difficulty::Tutorial)
            Add(save, kStatsWay, stats);
        AddUnitStatistics(save);
        // The quit record and the exit flag are written together or removed together. Leaving old
        // ones in place would attach a finished battle to the new map.
        if (unsettledBattle) {
            Add(save, SaveBattleQuitDataWay, *unsettledBattle);
            save.Write(SaveExitDataWay, "");
        } else {
            save.Remove(SaveBattleQuitDataWay.Way);
            save.Remove(SaveExitDataWay);
        }
    });
}

bool SaveLoadScript::SaveBattleData(bool isCalledFromBattleScene) {
    // After a battle the supports left over become the campaign stock of both sides. This changes
    // the record in memory only: the files written below hold the unit tables, and the stock
    // reaches the disk with the next SaveCampaign.
    if (isCalledFromBattleScene) {
        for (Side side : kSides) {
            auto& upgrades = CampainDataScript::_CampainDataForSave[side].Upgrades;
            for (SupportKind kind : kSupportKinds)
                upgrades.Support(kind).SetCurrentValue(BattleData::NumberOfSupportsInBattle[kind][side]);
        }
    }
    return Save(AddUnitStatistics);
}

bool SaveLoadScript::CampaignFolderExists() {
    // The empty path makes Has look at the campaign folder itself.
    return Has("");
}

bool SaveLoadScript::IsCampaignLoadable() {
    // The verdict has to rest on the files as they are now, so a mark from an earlier load is
    // dropped first.
    damagedFolder.clear();
    // The bot data is the one file that must be present; without it there is no campaign to load.
    if (!Load(SaveBotDataWay))
        return false;
    // The records are discarded, as each Load is run for its effect on damagedFolder. The fold
    // goes on after a failure, and a file that is merely missing does not make the campaign
    // unloadable.
    const auto loadAll = [](const auto&... files) { (Load(files), ...); };
    loadAll(SaveCampainDataWay, SavePlayerBotDataWay, SaveRegionsDataWay, SaveSupportDataWay,
            SaveCrewsCharactsDataWay, SaveTankCharactsDataWay, SaveOfficersCharactsDataWay,
            SaveMinesCharactsDataWay, SaveAssaultsCharactsDataWay, SaveBattleQuitDataWay, kStatsWay);
    return !IsCampaignDamaged();
}

bool SaveLoadScript::IsCampaignDamaged() {
    // The comparison with the current folder keeps damage on one front from blocking saves on
    // another.
    return damagedFolder == Folder();
}

bool SaveLoadScript::ResetCampaignFolder() {
    return TrySaving([] {
        ResetFolder(Folder());
        // Cleared after the reset, so that if ResetFolder throws, the folder stays marked and
        // closed to saves.
        damagedFolder.clear();
    });
}

BotDataForSave SaveLoadScript::LoadBotData() {
    // Falls back on the record in memory, so the caller cannot tell from the result that nothing
    // was loaded.
    return Load(SaveBotDataWay).value_or(CampainDataScript::_BotDataForSave);
}

PlayerBotDataForSave SaveLoadScript::LoadPlayerBotData() {
    return Load(SavePlayerBotDataWay).value_or(CampainDataScript::_PlayerBotDataForSave);
}

std::optional<BySide<CampainDataForSave>> SaveLoadScript::LoadCampainData() {
    // As with the loaders below, an empty result means missing or unreadable; IsCampaignDamaged
    // tells which.
    return Load(SaveCampainDataWay);
}

std::optional<RegionRecords> SaveLoadScript::LoadRegionData() {
    return Load(SaveRegionsDataWay);
}

std::optional<CampainStats> SaveLoadScript::LoadCampainStats() {
    return Load(kStatsWay);
}

std::optional<SupportTable> SaveLoadScript::LoadSupportData() {
    return Load(SaveSupportDataWay);
}

std::optional<CrewsTable> SaveLoadScript::LoadCrewsCharactsData() {
    return Load(SaveCrewsCharactsDataWay);
}

std::optional<BySide<TankCharacts>> SaveLoadScript::LoadTankCharactsData() {
    return Load(SaveTankCharactsDataWay);
}

std::optional<BySide<OfficerCharacts>> SaveLoadScript::LoadOfficersCharactsData() {
    return Load(SaveOfficersCharactsDataWay);
}

std::optional<BySide<MinesCharacts>> SaveLoadScript::LoadMinesCharactsData() {
    return Load(SaveMinesCharactsDataWay);
}

std::optional<BySide<AssaultCharacts>> SaveLoadScript::LoadAssaultsCharactsData() {
    return Load(SaveAssaultsCharactsDataWay);
}

bool BattleQuitData::SaveBattleQuitData(const BattleQuitData& record) {
    // Writes the record alone. The exit flag is a separate file with its own calls, so either can
    // exist without the other.
    return Save([&](FileTransaction& save) { Add(save, SaveBattleQuitDataWay, record); });
}

std::optional<BattleQuitData> BattleQuitData::LoadBattleQuitData() {
    return Load(SaveBattleQuitDataWay);
}

bool BattleQuitData::IsExistsBattleExitFile() {
    // Only a log entry: without the folder, the check below returns false anyway.
    if (!SaveLoadScript::CampaignFolderExists())
        Log::Info("error");
    return Has(SaveExitDataWay);
}

void BattleQuitData::CreateFlagBattleExitFile() {
    if (!Save([](FileTransaction& save) { save.Write(SaveExitDataWay, ""); }))
        LeaveMarker(Marker::FlagNotCreated);
}

void BattleQuitData::DeleteFlagBattleExitFile() {
    // A flag that is already gone leaves "errorFlag2".
    Delete(SaveExitDataWay, Marker::NoFlag, "error");
}

void BattleQuitData::DeleteBattleQuitData() {
    // A record that is already gone leaves "errorFlag0", and the log entry ends with the front's
    // name.
    Delete(SaveBattleQuitDataWay.Way, Marker::NoQuitRecord,
           "error" + std::string(NameOf(CampainDataScript::CurrentCampainName)));
}

}  // namespace parapet
