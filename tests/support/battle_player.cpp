/*
 * Sets up a battle from a plan without going through the menus, then puts men on the field
 * directly. SetUpBattle fills the static BattleData and must come before the scene starts, whereas
 * SendIn, Deploy and MenOf work on the units of a running scene. Deploy builds on SendIn and
 * replaces the crew's own arrival with positions drawn at random.
 */
#include "support/battle_player.hpp"

#include "battle/field/all.hpp"
#include "battle/infantry/human_crew.hpp"
#include "battle/units/units_controller.hpp"
#include "battle/world.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/random.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/scene_manager.hpp"
#include "state/attrition_records.hpp"
#include "state/battle_data.hpp"
#include "state/save_load.hpp"

namespace parapet {

void SetUpBattle(const BattlePlan& plan) {
    SingleGameSaveData unlocks;
    unlocks.CrewsEnabled.Fill(true);
    SaveLoadScript::SaveMainMenuSingleGameWindowScript(unlocks);

    // The reset comes before the setters, which would otherwise lose their values to it.
    BattleData::Reset();
    BattleData::SetBattleMode(plan.Mode);
    BattleData::SetDifficulty(plan.Level);
    BattleData::SetPlayerCountry(plan.Player);
    BattleData::SetEnemyCountry(plan.Enemy);
    // The player is the attacker in every plan.
    BattleData::SetAttackerAndDefenders(plan.Player, plan.Enemy);
    BattleData::SetFieldLength(plan.Length);
    BattleData::InitTrenchesPositionsProportionalFrom0To1(plan.Trenches);
    BattleData::PlusMinesCount(plan.Mines);
    // This puts the default values in place, so a caller's own changes, such as those of
    // BlindEveryone, belong after SetUpBattle.
    BattleData::SetDefaultCharacts();
    for (CrewKind kind : kCrewKinds) {
        BattleData::FORSINGLEMODE_SetNewAttOrDefCrewsCountBeforeBattle(BattleData::PlayerSide(), kind,
                                                                       plan.PlayerCrews[kind]);
        BattleData::FORSINGLEMODE_SetNewAttOrDefCrewsCountBeforeBattle(BattleData::EnemySide(), kind,
                                                                       plan.EnemyCrews[kind]);
    }
    for (SupportKind kind : kSupportKinds) {
        BattleData::SetNumberOfSupports(kind, BattleData::PlayerSide(), plan.PlayerSupports[kind]);
        BattleData::SetNumberOfSupports(kind, BattleData::EnemySide(), plan.EnemySupports[kind]);
    }
    if (plan.Mode == BattleData::BattleModes::Atriction) {
        AtrictionModeData::InitStartData();
        // A payment needs a listener, whether or not the mode's own labels are there.
        Messenger<>::AddListener(
            GameEvent::AtrictionMode::PLAYER_MONEY_VALUE_CHANGED, +[] {});
    }
}

void StartBattle(Driver& game, const BattlePlan& plan) {
    SetUpBattle(plan);
    game.Start(SceneManagerScript::GameSceneName);
}

Node& SendIn(Side side, CrewKind kind) {
    // Reserves are counted by role, not by side, so the side is first turned into its role. The
    // one added here is for this crew, on top of the plan's own numbers.
    ++BattleData::RemainingCrewsCount_AtDefIndexSorting_[BattleData::AttackersAndDefendersIndexes[side]][kind];
    UnitsControllerScript::AddCrewToScene(side, kind);
    // Relies on a new crew being the last child of its kind.
    return *UnitsControllerScript::CrewsOf(side, kind).Children().back();
}

Node& Deploy(Side side, CrewKind kind, float fromX, float toX) {
    Node& crew = SendIn(side, kind);
    // Stops what the crew had under way, so that it does not act on the men once they are placed
    // by hand.
    crew.Get<HumanCrewScript>().StopAllRoutines();
    for (Node* man : crew.Children()) {
        // Drawn once and used twice, because a man's depth must match his height on the field.
        const float y = Random::Range(ALL::HumanUnitsAvaliableAreaY[0], ALL::HumanUnitsAvaliableAreaY[1]);
        man->SetPosition(Vec3{Random::Range(fromX, toX), y, y - world::kManPivotHeight}).SetActive(true);
    }
    return crew;
}

std::vector<HumanUnitScript*> MenOf(Side side) {
    // The field's children are ordered by side index. The search also finds men who are no longer
    // alive, so they are dropped next.
    auto men = UnitsControllerScript::TR->Child(IndexOf(side)).GetAll<HumanUnitScript>();
    std::erase_if(men, [](const HumanUnitScript* man) { return !man->Live(); });
    return men;
}

void BlindEveryone() {
    for (Side side : kSides) {
        for (CrewKind kind : kCrewKinds)
            BattleData::CrewsSides[kind][side].Accuracy = 0;
        BattleData::OfficerSides[side].CommandLevel = 0;
    }
}

void LookAt(float x) {
    Camera::Main().Self().SetX(x);
}

}  // namespace parapet
