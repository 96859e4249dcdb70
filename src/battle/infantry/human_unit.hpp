#pragma once

#include "battle/infantry/figure/soldier_figure.hpp"
#include "battle/infantry/infantry_kinds.hpp"
#include "battle/units/unit.hpp"

namespace parapet {

class HumanCrewScript;

// One infantryman. He walks toward the enemy, stops to fight whatever comes in range, and jumps into every
// trench on his way, where he stays until his crew is ordered out. Each state but walking is a routine that
// plays the state's clip and then starts the next.
class HumanUnitScript : public UnitScript {
public:
    explicit HumanUnitScript(CrewKind kind) { iUnitType = kind; }

    HumanState UnitState = HumanState::Walking;
    int ShootCount = 4;

    HumanState GetUnitState() const { return UnitState; }
    bool IsUnitRunCurrently() { return UnitState == HumanState::Walking; }
    bool CurrentlyInTrench() const {
        return UnitState == HumanState::ShootingFromTrench || UnitState == HumanState::WaitingInTrench;
    }

    // The footprint that blasts, mines and gas touch.
    Node& GetDamageColliderTR() const { return Self().Find("GetDamageCollider"); }

protected:
    void OnCreate() override;
    void OnEnable() override;

    // What he does when an enemy is in range and he is ready for him.
    virtual void SetUnitShootingState();

    Routine StartShooting(float timer);
    Routine Shoot(float timer);

    const SoldierClip& GetAnimationClip(HumanState state) const {
        return kInfantry[iUnitType].Animations()[state];
    }

    // Plays the clip of a state so that it ends when `timer` runs out.
    void Play(HumanState state, float timer);
    void SetMoveSpeed(float speed);
    SoldierFigure& Figure() const { return *figure_; }

private:
    void OnStep() override;
    // Whether he can be seen, and so heard (HumanUnitHeadScript).
    void OnVisibilityChanged(bool visible) override;

    // How much faster than their own time his clips play, and how long one then takes.
    float Pace() const;
    float ScaledLength(HumanState state) const { return GetAnimationClip(state).Length() / Pace(); }
    bool IsEnemyInRange() const { return CheckEnemy(fShootDistance) || CheckTank(fShootDistance); }

    void CheckState();
    void Walk();
    void Fire();
    void StopShoot();
    void LeaveTrenchFunc();

    Routine PlayThrough(float timer);
    Routine FollowMarker(const Clip<Vec2>& marker, Vec2 startPos);
    Routine WaitForJump(float waitTime);
    Routine StopUnitCoroutine();
    Routine JumpToTrench();
    Routine WaitInTrench();
    Routine LeaveTrench();
    Routine LowerWeapon();

    // His death, in human_death.cpp.
    void GetDamage(KillType killType, int damage);
    void FallToBullet(KillType killType);
    void FallToGrenade(int spread);
    void BeThrown(KillType killType, int spread);
    void Choke();
    void AddDoll(KillType killType, Vec2 push, Color legColor);
    void DropWeapon();
    Routine ChangeMoveSpeed(float time);
    Routine WaitForEndOfAnimation_ActivateDoll(float time);

    int iPassedTrenchesCount_ = 0;
    int iRandomUnitAttackState_ = 0;
    float currentAnimTime_ = 0;  // What is left of a change of posture; it decides how he falls.
    SoldierFigure* figure_ = nullptr;
    Ref<HumanCrewScript> humanCrewScript_;  // humanCrewScript: his crew, the script on his parent.
};

// While he lives, every shot of his side is surer.
class OfficerScript final : public HumanUnitScript {
public:
    OfficerScript() : HumanUnitScript(CrewKind::Officer) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    float bonusGiven_ = 0;
};

// Passes the damage that reaches a man's footprint on to the man.
class GetDamageColliderScript final : public Script {
public:
    bool isStayInGas = false;

private:
    void OnCreate() override;
    void GetDamage(KillType killType, int damage);
    void Set_IsStayInGas_Value(bool newValue) { isStayInGas = newValue; }
};

// The templates of the crews, the death figures and the grenade's burst.
void RegisterInfantryPrefabs();

}  // namespace parapet
