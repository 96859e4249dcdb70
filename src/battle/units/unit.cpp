/*
 * Gives men and tanks their statistics, their walk, their look ahead and their shots. Init must
 * run first, because the other methods rely on the side, direction, accuracy and distance that it
 * sets. A shot is rolled here, then either sent as a damage message to the target's object id or
 * shown as a splash of dust.
 */
#include "battle/units/unit.hpp"

#include "battle/trenches/trenches.hpp"
#include "battle/units/units_controller.hpp"
#include "engine/random.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

// A shot hits when its roll is below the shooter's accuracy.
constexpr int kRollAgainstMan = 100;
// A smaller range makes a hit likelier: with an accuracy of 20, 19 of the 39 possible rolls hit a
// tank, but 19 of 99 hit a man.
constexpr int kRollAgainstTank = 40;

// No dust rises this near to a trench's centre.
constexpr float kTrenchClearance = 1.1f;

void SplashAt(Vec2 point) {
    if (const auto [centre, clearance] = TrenchesControllerScript::GetNewPosX(point.x, kTrenchClearance);
        clearance != 0) {
        // Around a centre of 3 the dust lands between 4.1 and 5.1, or between 0.9 and 1.9.
        const float distance = clearance + Random::Range(0.f, 1.f);
        point.x = centre + (Random::Range(0, 2) == 0 ? -distance : distance);
    }
    EffectsPoolScript::AddObjectToScene(UnitsControllerScript::BulletSplashIndex, {point, point.y},
                                        Random::Range(-15.f, 15.f));
}

}  // namespace

void UnitScript::Init() {
    MySide = SideOfLayer(Self().Layer());
    DirectionMove = static_cast<float>(Direction(MySide));

    const CrewsCharacts stats = BattleData::GetCrewsData(MySide, iUnitType);
    // Units of one kind differ by up to a tenth in sight and an eighth in speed, so that they do
    // not act in unison.
    fShootDistance = Random::Range(0.9f * stats.EnemyDetectionDistance, 1.1f * stats.EnemyDetectionDistance);
    Accuracy = stats.Accuracy;
    fStartUnitMoveSpeed = stats.Speed + Random::Range(-0.125f * stats.Speed, 0.125f * stats.Speed);
}

void UnitScript::MoveUnit() {
    if (fMoveSpeed != 0)
        Self().Move({Time::Step * DirectionMove * fMoveSpeed, 0});
}

bool UnitScript::IsWithin(float enemyX, float dist) const {
    // Multiplying by the direction makes forward positive for both sides. A unit at 5 that moves
    // left, with an enemy at 2 and a `dist` of 4, compares -6 with -5 and sees him.
    return enemyX * DirectionMove - dist < Self().World().Origin.x * DirectionMove;
}

bool UnitScript::CheckEnemy(float dist) const {
    return IsWithin(UnitsControllerScript::GetNearestHumanUnitPos(EnemySide()).x, dist);
}

bool UnitScript::CheckTank(float dist) const {
    return IsWithin(UnitsControllerScript::GetNearestTankPos(EnemySide()).x, dist);
}

int UnitScript::CalculateShootChance(int max) {
    return Random::Range(1, max);
}

void UnitScript::ShootTowardEnemy(int id, KillType killType, int damage, Vec3 enemyPos, bool isEnemyHuman) {
    int range = isEnemyHuman ? kRollAgainstMan : kRollAgainstTank;
    // Cover is judged by the enemy's front-most man, and it lowers the odds by widening the roll.
    if (isEnemyHuman && UnitsControllerScript::IsNearestUnitInTrench(EnemySide()))
        range *= BattleData::TrenchDefenceIndex;
    const float bonus = UnitsControllerScript::OfficersBonusData::CurrentOfficersBonusInBattle[MySide];
    const bool hits = static_cast<float>(CalculateShootChance(range)) < Accuracy + bonus;

    // A shot that does a tank no harm still glances off it.
    if (hits || !isEnemyHuman)
        DamageMessage::Broadcast(id, killType, hits ? damage : 0, MessengerModeInt::DONT_REQUIRE_LISTENER);
    else
        SplashAt(WhereMissStrikes(killType, enemyPos));
}

Vec2 UnitScript::WhereMissStrikes(KillType killType, Vec2 enemyPos) const {
    if (killType == KillType::TankMachinegun)
        return enemyPos + Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.4f, 0.6f)};
    // Other misses fall about the shooter's own range, wherever the enemy stands: from 0, moving
    // right with a range of 8, between 6 and 10.
    return Self().World().Origin +
           Vec2{Random::Range(-2.f, 2.f) + fShootDistance * DirectionMove, Random::Range(-2.f, 1.f)};
}

}  // namespace parapet
