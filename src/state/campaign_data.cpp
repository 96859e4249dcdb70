/*
 * Loads, starts and clears the state of the open campaign. The front and both region tags must be
 * set before LoadOrInitCampainData, which fills the two planner records first and the sides'
 * records after them. Clearing widens in three steps, each calling the one before: after a battle,
 * on leaving for the main menu, and the full Reset.
 */
#include "state/campaign_data.hpp"

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "state/battle_data.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

void SetTag(RegionTag& tag, RegionTag newTag) {
    // On None the tag keeps its earlier value and only a log line tells of it.
    if (newTag == RegionTag::None)
        Log::Info("error");
    else
        tag = newTag;
}

// The Central Powers open the war.
void TakeCommand(PlannerDataForSave& planner, RegionTag side) {
    planner.BotsTag = side;
    planner.IsBotsTurn = side == CampainDataScript::CentralsRegionTag;
}

}  // namespace

std::string CampainDataScript::CampainFolderWay() {
    return Files::DataFolder() + "/Campains";
}

void CampainDataScript::SetPlayerTag(RegionTag newTag) {
    SetTag(PlayerRegionTag, newTag);
}

void CampainDataScript::SetEnemyTag(RegionTag newTag) {
    SetTag(EnemyRegionTag, newTag);
}

void CampainDataScript::SetAttackersTag(RegionTag newAttackersTag) {
    SetTag(AttackersTag, newAttackersTag);
}

void CampainDataScript::LoadOrInitCampainData() {
    _BotDataForSave = SaveLoadScript::LoadBotData();
    _PlayerBotDataForSave = SaveLoadScript::LoadPlayerBotData();

    // A planner record without a side counts as new and takes its side from the region tags.
    if (_BotDataForSave.BotsTag == RegionTag::None) {
        TakeCommand(_BotDataForSave, EnemyRegionTag);
        _BotDataForSave.PlayerTag = PlayerRegionTag;
    }
    if (_PlayerBotDataForSave.BotsTag == RegionTag::None)
        TakeCommand(_PlayerBotDataForSave, PlayerRegionTag);

    // A saved campaign ends here with AttackersTag untouched; only a new one chooses who moves
    // first.
    if (const auto saved = SaveLoadScript::LoadCampainData()) {
        _CampainDataForSave = *saved;
        return;
    }
    InitCampainData();
    // The difficulty comes from the planner record, so that must be loaded by now. At Medium the
    // Central Powers attack first, whichever side the player has.
    SetAttackersTag(_BotDataForSave.DifficultyLevel == Difficulty::Tutorial ? PlayerRegionTag
                                                                            : CentralsRegionTag);
}

void CampainDataScript::InitCampainData() {
    // Both sides start from the same record, made for the current front.
    _CampainDataForSave.Fill(CampainDataForSave::ForNewCampaign(CurrentCampainName));
}

void CampainDataScript::ResetDataAfterBattle() {
    TrenchesPointsOfDefendSideBeforeBattle = 0;
    AttackersRegionsCount = 0;
    DefendersRegionsCount = 0;
    BattleData::ResetDataAfterBattle();
}

// The front, the region tags and both sides' records outlive this call; only Reset clears them.
void CampainDataScript::ResetClassInQuitToMainMenu() {
    ResetDataAfterBattle();
    _BotDataForSave = {};
    _PlayerBotDataForSave = {};
}

void CampainDataScript::Reset() {
    ResetClassInQuitToMainMenu();
    CurrentCampainName = Front::West;
    // Assigned directly, because the setters would refuse None and leave the old tags standing.
    PlayerRegionTag = EnemyRegionTag = AttackersTag = RegionTag::None;
    _CampainDataForSave.Clear();
}

}  // namespace parapet
