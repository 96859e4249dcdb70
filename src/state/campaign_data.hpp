#pragma once

#include <string>

#include "engine/color.hpp"
#include "state/campaign_records.hpp"
#include "state/opponent_records.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The state of the open campaign, shared by the menu, the map and the battle.
class CampainDataScript {
public:
    static constexpr int MaxAvaliableHumanCrewsInRegion = 10;
    static constexpr int MaxAvaliableTankCrewsInRegion = 1;
    static constexpr int MaxAvaliableMinesInRegion = 50;
    static constexpr float MaxAvaliableTrenchesPointsInRegion = 1;
    static constexpr int AvaliablePlayerNumberOfUpgradesPerMove = 2;
    static constexpr int AvaliableNumberOfWatchedAdClipsFromButtonWatchAdFor1MoreUpgradePerMove = 2;
    static constexpr RegionTag AntantasRegionTag = RegionTag::Country1;
    static constexpr RegionTag CentralsRegionTag = RegionTag::Country2;
    static constexpr Color BritianRegionColor{0.49f, 0.72f, 0.47f, 1};
    static constexpr Color GermanRegionColor{0.55f, 0.55f, 0.55f, 1};
    static constexpr Color RussianRegionColor = BritianRegionColor;

    static inline Front CurrentCampainName = Front::West;
    static inline RegionTag PlayerRegionTag = RegionTag::None;
    static inline RegionTag EnemyRegionTag = RegionTag::None;
    // The side whose turn it is.
    static inline RegionTag AttackersTag = RegionTag::None;

    static inline BySide<CampainDataForSave> _CampainDataForSave;
    static inline BotDataForSave _BotDataForSave;
    static inline PlayerBotDataForSave _PlayerBotDataForSave;

    // The regions that take part in this turn's battle.
    static inline int AttackersRegionsCount = 0;
    static inline int DefendersRegionsCount = 0;
    static inline float TrenchesPointsOfDefendSideBeforeBattle = 0;

    // The folder that holds one folder for each front.
    static std::string CampainFolderWay();
    static CampainDataForSave& PlayerRecord() { return _CampainDataForSave[SideOf(PlayerRegionTag)]; }
    static CampainDataForSave& EnemyRecord() { return _CampainDataForSave[SideOf(EnemyRegionTag)]; }

    static void InitCurrentCampainName(Front front) { CurrentCampainName = front; }
    // These three refuse `None`.
    static void SetPlayerTag(RegionTag newTag);
    static void SetEnemyTag(RegionTag newTag);
    static void SetAttackersTag(RegionTag newAttackersTag);

    // Reads the open campaign's records, or starts a new campaign where there are none. Needs both tags.
    static void LoadOrInitCampainData();

    static void ChangeRegionsAttackCount(int value) { AttackersRegionsCount += value; }
    static void ChangeRegionsDefendCount(int value) { DefendersRegionsCount += value; }
    static void AddValueToSumOfTrenchesPointsOfDefendSide(float value) {
        TrenchesPointsOfDefendSideBeforeBattle += value;
    }

    // Clears the turn's battle, here and in `BattleData`.
    static void ResetDataAfterBattle();
    static void ResetClassInQuitToMainMenu();
    // Back to the values of a program that has just started.
    static void Reset();

private:
    static void InitCampainData();
};

}  // namespace parapet
