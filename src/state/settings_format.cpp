/*
 * Describes how the menu's and the battle's settings are laid out in their files. Each `Schema`
 * gives the class name in the file, the members and, for some records, a check of their values.
 * `Encode` and `Decode` work from these schemas, and the `SAVED_ROOT` lines instantiate them for
 * each record. The speed levels have no schema and get specialisations of their own.
 */
#include "foundation/texts/text.hpp"
#include "state/save_schema.hpp"

namespace parapet {
namespace nrbf {

template <>
struct Schema<MainMenuSaveData> {
    static constexpr std::string_view kName = "MainMenuScript+SaveData";

    static void Members(auto member, auto& record) { SAVED(LanguageIndex); }

    static bool IsValid(const MainMenuSaveData& record) {
        return record.LanguageIndex >= 0 && record.LanguageIndex < Language::Count;
    }
};

template <>
struct Schema<CampainWindowSaveData> {
    static constexpr std::string_view kName = "MainMenuCampainWindowScript+SaveData";

    static void Members(auto member, auto& record) {
        SAVED(IsMediumEnabled);
        SAVED(IsHardEnabled);
    }
};

// Only the name differs. A member added to the list of the base is saved in this file as well.
template <>
struct Schema<AttrictionWindowSaveData> : Schema<CampainWindowSaveData> {
    static constexpr std::string_view kName = "MM_AttrictionWindowScript+SaveData";
};

template <>
struct Schema<SingleGameSaveData> {
    static constexpr std::string_view kName = "MainMenuSingleGameWindowScript+SaveData";

    static void Members(auto member, auto& record) {
        SAVED(CrewsEnabled);
        SAVED(SupportsEnabled);
        SAVED(MinesEnabled);
        SAVED(NumberOfCrews);
        SAVED(NumberOfSupports);
        SAVED(NumberOfMines);
        SAVED(FieldLength);
    }

    static bool IsValid(const SingleGameSaveData& record) {
        // Nothing can lock the riflemen, and no battle can be fought without a kind of crew.
        return record.CrewsEnabled[CrewKind::Rifleman] &&
               AreCounts(record.NumberOfCrews, record.NumberOfSupports, record.NumberOfMines);
    }
};

template <>
struct Schema<GameplayValues> {
    static constexpr std::string_view kName = "SaveLoadScript+GameplayValues";

    static void Members(auto member, auto& record) {
        SAVED(RainVolume);
        SAVED(IsEnabledRain);
    }

    // A NaN would fail both comparisons, so it is refused like a volume outside 0 to 1.
    static bool IsValid(const GameplayValues& record) {
        return record.RainVolume >= 0 && record.RainVolume <= 1;
    }
};

}  // namespace nrbf

// The speed levels are a bare array, where any other vector is a list.
template <>
std::string Encode(const SpeedLevels& levels) {
    return nrbf::Serialize<SpeedLevels, nrbf::RowCodec<SpeedLevels>>(levels, kSaveLibrary);
}

template <>
SpeedLevels Decode(std::string_view bytes) {
    auto levels = nrbf::Deserialize<SpeedLevels, nrbf::RowCodec<SpeedLevels>>(bytes, kSaveLibrary);
    // Emptiness is tested first because `std::ranges::min` needs at least one element. Levels of
    // 0.5, 1 and 2 pass, while 0 and 1 do not.
    nrbf::Require(!levels.empty() && std::ranges::min(levels) > 0, "the speed levels are not all above 0");
    return levels;
}

// These must stay below the schemas, which have to be declared before anything uses them.
SAVED_ROOT(MainMenuSaveData);
SAVED_ROOT(CampainWindowSaveData);
SAVED_ROOT(AttrictionWindowSaveData);
SAVED_ROOT(SingleGameSaveData);
SAVED_ROOT(GameplayValues);

}  // namespace parapet
