// The files that stand alone: the menu's records, the battle's settings and the endless battle.

#include <stdexcept>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "state/save_files.hpp"

namespace parapet {
namespace {

// The paths start with a slash because they are appended directly to `Files::DataFolder()`.
const std::string SaveMainMenuDataWay = "/mainMenuData";
const std::string SaveMainMenuCampainWindowDataWay = "/mainMenuCampainWindowData";
const std::string SaveMainMenuSingleGameWindowDataWay = "/mainMenuSingleGameWindowData";
const std::string SaveMainMenuAttrictionWindowDataWay = "/MM_AttrictionWindowData";
const std::string kSettingsFolder = "/GameSettings/";
// Must stay below `kSettingsFolder`: strings in one file are initialised in the order of their
// definitions.
const std::string kGameplayValuesWay = kSettingsFolder + "GameSettings.vexags";
const std::string kAttritionFolder = "/AtrictionData";
const std::string kAttritionWay = kAttritionFolder + "/AtrictionDataFile";

// For a single battle this gives "/GameSettings/Single/TimeSpeedSettings", so each mode keeps its
// own levels.
std::string SpeedLevelsWay(BattleData::BattleModes mode) {
    return kSettingsFolder + std::string(GAME_SCENE_TimeSpeedValues::GetPoddirectory(mode)) +
           "TimeSpeedSettings";
}

template <class Root>
bool SaveFile(const std::string& way, const Root& root) {
    const std::string path = Files::DataFolder() + way;
    return TrySaving([&] {
        // Cuts the path at its last slash to get the folder, which has to exist before the file
        // can be put there.
        Files::CreateFolder(path.substr(0, path.rfind('/')));
        // The record is encoded in full before `Replace` is called, so a failure to encode leaves
        // the old file untouched.
        Files::Replace(path, Encode(root));
    });
}

// A file that cannot be read is put aside, so that the defaults saved next do not destroy it.
template <class Root>
std::optional<Root> LoadFile(const std::string& way) {
    const std::string path = Files::DataFolder() + way;
    std::optional<Root> root;
    // A missing file counts as readable: `root` stays empty and nothing is renamed. If decoding
    // throws, the assignment never happens, so no half-read record gets out.
    const bool isReadable = TryLoading([&] {
        if (const auto bytes = ReadSavedFile(path))
            root = Decode<Root>(*bytes);
    });
    if (!isReadable)
        TrySaving([&] { Files::Rename(path, path + ".unreadable"); });
    return root;
}

// The caller cannot tell a missing file from an unreadable one here, as both give a
// default-constructed record.
template <class Root>
Root LoadFileOrDefaults(const std::string& way) {
    return LoadFile<Root>(way).value_or(Root());
}

}  // namespace

// The saver and the loader of a pair must name the same path and the same record type, since the
// type selects the schema for the bytes.
bool SaveLoadScript::SaveMainMenuData(const MainMenuSaveData& saveData) {
    return SaveFile(SaveMainMenuDataWay, saveData);
}

MainMenuSaveData SaveLoadScript::LoadMainMenuData() {
    return LoadFileOrDefaults<MainMenuSaveData>(SaveMainMenuDataWay);
}

bool SaveLoadScript::SaveMainMenuCampainWindowScript(const CampainWindowSaveData& saveData) {
    return SaveFile(SaveMainMenuCampainWindowDataWay, saveData);
}

CampainWindowSaveData SaveLoadScript::LoadMainMenuCampainWindowSaveData() {
    return LoadFileOrDefaults<CampainWindowSaveData>(SaveMainMenuCampainWindowDataWay);
}

bool SaveLoadScript::SaveMainMenuAttrictionWindowScript(const AttrictionWindowSaveData& saveData) {
    return SaveFile(SaveMainMenuAttrictionWindowDataWay, saveData);
}

AttrictionWindowSaveData SaveLoadScript::LoadMainMenuAttrictionWindowSaveData() {
    return LoadFileOrDefaults<AttrictionWindowSaveData>(SaveMainMenuAttrictionWindowDataWay);
}

bool SaveLoadScript::SaveMainMenuSingleGameWindowScript(const SingleGameSaveData& saveData) {
    return SaveFile(SaveMainMenuSingleGameWindowDataWay, saveData);
}

SingleGameSaveData SaveLoadScript::LoadMainMenuSingleGameWindowData() {
    return LoadFileOrDefaults<SingleGameSaveData>(SaveMainMenuSingleGameWindowDataWay);
}

bool GameplayValues::Save(const GameplayValues& values) {
    return SaveFile(kGameplayValuesWay, values);
}

// Unlike the menu's loaders this supplies no defaults, so the caller has to handle an empty
// result. The message is logged for a missing file as well as for an unreadable one.
std::optional<GameplayValues> GameplayValues::Load() {
    auto values = LoadFile<GameplayValues>(kGameplayValuesWay);
    if (!values)
        Log::Info("Empty settings");
    return values;
}

// The names end in a slash because `SpeedLevelsWay` puts the file name straight after them.
std::string_view GAME_SCENE_TimeSpeedValues::GetPoddirectory(BattleData::BattleModes mode) {
    switch (mode) {
    case BattleData::BattleModes::Single:
        return "Single/";
    case BattleData::BattleModes::Campain:
        return "Campain/";
    case BattleData::BattleModes::Atriction:
        return "Atriction/";
    }
    // `SpeedLevelsWay` runs before `TrySaving` or `TryLoading` is entered, so this exception
    // reaches the caller of `Save` or `Load`.
    throw std::invalid_argument("error");
}

// Saves under the mode of the current battle, whereas `Load` is told its mode. To get these levels
// back, pass the mode that was current at the time of saving.
bool GAME_SCENE_TimeSpeedValues::Save(const std::vector<float>& values) {
    return SaveFile(SpeedLevelsWay(BattleData::BattleMode), values);
}

std::optional<std::vector<float>> GAME_SCENE_TimeSpeedValues::Load(BattleData::BattleModes mode) {
    auto levels = LoadFile<SpeedLevels>(SpeedLevelsWay(mode));
    if (!levels)
        Log::Info("Empty time data");
    return levels;
}

std::string AtrictionModeData::Directory() {
    return Files::DataFolder() + kAttritionFolder;
}

// After a successful reset `LoadData` returns nothing until `SaveData` has written the file again.
bool AtrictionModeData::ResetDirectory() {
    return TrySaving([] { ResetFolder(Directory()); });
}

bool AtrictionModeData::SaveData() {
    return SaveFile(kAttritionWay, _DataForSave);
}

// Only returns the records of both sides; `_DataForSave`, which `SaveData` writes, is not changed
// here.
std::optional<BySide<AtrictionDataForSave>> AtrictionModeData::LoadData() {
    return LoadFile<BySide<DataForSave>>(kAttritionWay);
}

}  // namespace parapet
