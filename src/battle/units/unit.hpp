#pragma once

#include "battle/units/damage.hpp"
#include "engine/scripts/script.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// What a man and a tank have in common: statistics, the walk, the look ahead and the roll of a shot.
// A subclass decides when to move, shoot and die, and keeps its own `UnitState`.
class UnitScript : public Script {
public:
    float fMoveSpeed = 0;
    float fStartUnitMoveSpeed = 0;  // Its own full speed.
    float fShootDistance = 0;
    float DirectionMove = 1;
    float Accuracy = 0;
    int iHealth = 0;
    CrewKind iUnitType = CrewKind::Rifleman;
    Side MySide = Side::Left;

    // The key of its damage messages.
    int MyGameObjID() const { return Self().ObjectId(); }
    int MyLayer() const { return LayerOf(MySide); }
    Side EnemySide() const { return Opposite(MySide); }

    // Whether the enemy's front-most man, or tank, is less than `dist` ahead, level or behind.
    bool CheckEnemy(float dist) const;
    bool CheckTank(float dist) const;

    // One shot at the unit whose object id is `id`. A tank's machine gun that misses strikes about `enemyPos`.
    void ShootTowardEnemy(int id, KillType killType, int damage, Vec3 enemyPos, bool isEnemyHuman);

protected:
    // Draws the unit's statistics. Needs `iUnitType`, and the node on its side's layer.
    void Init();

    // One physics step along the field, whatever the unit's state.
    void MoveUnit();

private:
    bool IsWithin(float enemyX, float dist) const;
    Vec2 WhereMissStrikes(KillType killType, Vec2 enemyPos) const;

    // A whole number from 1 to `max` - 1.
    static int CalculateShootChance(int max);
};

}  // namespace parapet
