/*
 * Describes how map regions and the two planners are laid out in a save file, and which values are
 * acceptable in them. Each Schema gives the saved type name, with the last value for an
 * enumeration, or the member list and a validity check for a record. The checks here see one
 * record without its front; whether region indexes exist on the map is tested by DecodeForFront in
 * the campaign store.
 */
#include "state/save_schema.hpp"

namespace parapet {
namespace {

// Twice a region's limit, which leaves room for the rounding of sums.
constexpr float kMostTrenchPoints = 2;

// Both planner records end with these members. The parameters must be called member and record,
// because SAVED uses those names without being passed them.
void ProgressMembers(auto member, auto& record) {
    SAVED(BotTurnsCount);
    SAVED(IndexOfNorthBearingRegion);
    SAVED(IndexOfNorthCenterBearingRegion);
    SAVED(IndexOfCenterBearingRegion);
    SAVED(IndexOfSouthCenterBearingRegion);
    SAVED(IndexOfSouthBearingRegion);
}

}  // namespace

namespace nrbf {

template <>
struct Schema<MarkState> {
    static constexpr std::string_view kName = "RegionScript+MarkState";
    // Must name the last value, so a state added after Black has to be entered here.
    static constexpr MarkState kLast = MarkState::Black;
};

template <>
struct Schema<SavingRegionData> {
    static constexpr std::string_view kName = "SavingRegionData";

    // The record is taken as auto&, so one list serves both a constant record and one being
    // filled.
    static void Members(auto member, auto& record) {
        SAVED(PotencialProducedCrews);
        SAVED(ProducingCrewsOnTheNextRound);
        SAVED(ConnectedRegionsIndexes);
        SAVED(CrewData);
        SAVED(InputCrewData);
        SAVED(OutputCrewData);
        SAVED(InvaseCrewData);
        SAVED(AttackCrewData);
        SAVED(InvadeRegionTag);
        SAVED(IsInAttack);
        SAVED(MyCountry);
        SAVED(TrenchesPoints);
        SAVED(NumberOfMines);
        SAVED(DivorceDaysCount);
        SAVED(_MarkState);
    }

    static bool IsValid(const SavingRegionData& record) {
        // Trench points may have either sign: 1.0001 and -2 pass, 2.5 does not. A NaN is refused
        // as well, since its comparison is false.
        return record.MyCountry != Country::None && std::abs(record.TrenchesPoints) <= kMostTrenchPoints &&
               AreBalances(record.PotencialProducedCrews, record.ProducingCrewsOnTheNextRound, record.CrewData,
                           record.InputCrewData, record.OutputCrewData, record.InvaseCrewData,
                           record.AttackCrewData, record.NumberOfMines, record.DivorceDaysCount);
    }
};

template <>
struct Schema<Difficulty> {
    static constexpr std::string_view kName = "BotDataForSave+Difficulty";
    static constexpr Difficulty kLast = Difficulty::Tutorial;
};

template <>
struct Schema<CreatingValues> {
    static constexpr std::string_view kName = "BotDataForSave+CreatingValues";

    static void Members(auto member, auto& record) {
        SAVED(hcPotencialPlanOnCurrentTurn);
        SAVED(tankPlan);
        SAVED(supportPlanOnCurrentTurn);
        SAVED(minesPlanInCurrentTurn);
    }

    static bool IsValid(const CreatingValues& record) {
        return AreBalances(record.hcPotencialPlanOnCurrentTurn, record.tankPlan,
                           record.supportPlanOnCurrentTurn, record.minesPlanInCurrentTurn);
    }
};

template <>
struct Schema<BotDataForSave> {
    static constexpr std::string_view kName = "BotDataForSave";

    static void Members(auto member, auto& record) {
        SAVED(creatingValues);
        SAVED(DifficultyLevel);
        SAVED(IsBotsTurn);
        SAVED(BotsTag);
        SAVED(PlayerTag);
        ProgressMembers(member, record);
    }

    static bool IsValid(const BotDataForSave& record) {
        // The two tags are checked as a pair: the bot must have a side, and the player must have
        // the opposite one.
        return record.BotsTag != RegionTag::None && record.PlayerTag == Opposite(record.BotsTag) &&
               IsCount(record.BotTurnsCount);
    }
};

template <>
struct Schema<PlayerBotDataForSave> {
    static constexpr std::string_view kName = "PlayerBotDataForSave";

    static void Members(auto member, auto& record) {
        // This record shares the types CreatingValues and Difficulty with BotDataForSave, whose
        // saved names their schemas carry. The second argument replaces that name, so that the
        // members are saved under this record's own nested types.
        SAVED(creatingValues, "PlayerBotDataForSave+CreatingValues");
        SAVED(DifficultyLevel, "PlayerBotDataForSave+Difficulty");
        SAVED(IsBotsTurn);
        SAVED(BotsTag);
        ProgressMembers(member, record);
    }

    static bool IsValid(const PlayerBotDataForSave& record) {
        // Difficulty's schema admits Tutorial, so it has to be excluded here for this record.
        return record.DifficultyLevel != Difficulty::Tutorial && IsCount(record.BotTurnsCount);
    }
};

}  // namespace nrbf

// The three types that can be a whole file. A Schema specialization must be declared before its
// first use, so these lines stay below them.
SAVED_ROOT(RegionRecords);
SAVED_ROOT(BotDataForSave);
SAVED_ROOT(PlayerBotDataForSave);

}  // namespace parapet
