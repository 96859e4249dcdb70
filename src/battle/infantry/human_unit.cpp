/*
 * Drives one man as a chain of routines, one state at a time. While he walks, each step looks for
 * a trench and then for an enemy; either makes him brake, after which he jumps or fights. Each
 * routine hands over to the next, through a posture and its shooting back to walking, or between
 * waiting and shooting in a trench until the crew is ordered out. The state is also what the next
 * routine branches on, so it has to be right at the moment of handing over.
 */
#include "battle/infantry/human_unit.hpp"

#include "battle/infantry/human_crew.hpp"
#include "battle/sound/audio_controller.hpp"
#include "battle/sound/footsteps.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/units/units_controller.hpp"
#include "battle/world.hpp"
#include "engine/random.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

using enum HumanState;

constexpr int kFullHealth = 100;
// More than full health, so one bullet kills: 100 - 101 = -1.
constexpr int kBulletDamageToMan = 101;
constexpr int kBulletDamageToTank = 1;

constexpr float kClipFade = 0.12f;
constexpr float kMarkTolerance = 0.001f;

// At the standard pace, the distance in which he stops and the speed that the stop takes off.
constexpr float kStoppingDistance = 0.65f;
constexpr float kSpeedLostInStop = 0.6f;

}  // namespace

void HumanUnitScript::OnCreate() {
    Init();
    figure_ = &Self().Get<SoldierFigure>();
    humanCrewScript_ = Self().Parent().Get<HumanCrewScript>();
}

void HumanUnitScript::OnEnable() {
    iHealth = kFullHealth;
    iPassedTrenchesCount_ = 0;
    Walk();
    MessengerInt<>::Listen(Self().NodeId(), this, &HumanUnitScript::IsUnitRunCurrently);
    DamageMessage::Listen(MyGameObjID(), this, &HumanUnitScript::GetDamage);
    LeaveTrenchOrder::Listen(Self().Parent().ObjectId(), this, &HumanUnitScript::LeaveTrenchFunc);
}

void HumanUnitScript::OnStep() {
    if (UnitState == Walking && iHealth > 0)
        CheckState();
    MoveUnit();
}

void HumanUnitScript::OnVisibilityChanged(bool visible) {
    if (visible)
        FootstapsAudioControllerScript::AddVisibleUnit(Self(), Self().NodeId());
    else
        FootstapsAudioControllerScript::RemoveVisibleUnit(Self());
}

float HumanUnitScript::Pace() const {
    return fStartUnitMoveSpeed / world::kStandardPace;
}

void HumanUnitScript::SetMoveSpeed(float speed) {
    fMoveSpeed = speed;
    figure_->Drift = {speed, 0};
}

void HumanUnitScript::Play(HumanState state, float timer) {
    Animator<SoldierPose>& animator = figure_->AR;
    const SoldierClip& clip = GetAnimationClip(state);
    // The clip starts where `timer` seconds at the current speed will just finish it: a 2 s clip
    // at speed 2 with 0.5 s left starts at 1 s. A clip that is already playing restarts without a
    // fade.
    animator.Play(clip, animator.Playing() == &clip ? 0 : kClipFade, clip.Length() - timer * animator.Speed());
}

void HumanUnitScript::Walk() {
    UnitState = Walking;
    // Set before Play, which reads the speed to find where the clip starts.
    figure_->AR.SetSpeed(Pace());
    Play(Walking, ScaledLength(Walking));
    SetMoveSpeed(fStartUnitMoveSpeed);
}

// A trench comes before any enemy.
void HumanUnitScript::CheckState() {
    if (iPassedTrenchesCount_ < TrenchesControllerScript::Count()) {
        const int next = TrenchesControllerScript::IndexOnWayOf(MySide, iPassedTrenchesCount_);
        const float toTrench =
            (TrenchesControllerScript::TrenchesPositionsX[next] - Self().Position().x) * DirectionMove;
        const float toTakeOff = toTrench + kInfantry[iUnitType].DepthIntoTrench - world::kTrenchJump.x;
        const float stopping = fMoveSpeed * kStoppingDistance / world::kStandardPace;
        // He commits at twice the braking distance, walks off the surplus and brakes over the
        // rest. At the standard pace braking takes 0.65, so with 1.2 to go he walks 0.55 more. A
        // man already too close gets a negative wait and brakes at once.
        if (toTakeOff <= 2 * stopping) {
            StartRoutine(WaitForJump((toTakeOff - stopping) / fMoveSpeed));
            return;
        }
    }
    if (IsEnemyInRange()) {
        iRandomUnitAttackState_ =
            Random::Range(kInfantry[iUnitType].MinShootState, kInfantry[iUnitType].MaxShootState);
        // Leaving Walking here keeps OnStep from deciding again while he brakes.
        UnitState = Stopping;
        StartRoutine(StopUnitCoroutine());
    }
}

Routine HumanUnitScript::WaitForJump(float waitTime) {
    UnitState = ApproachingTrench;
    for (; waitTime > Time::Step; waitTime -= Time::Step)
        co_await NextStep{};
    StartRoutine(StopUnitCoroutine());
}

Routine HumanUnitScript::StopUnitCoroutine() {
    const float braking = kSpeedLostInStop / GetAnimationClip(Stopping).Length() / Pace();
    Play(Stopping, ScaledLength(Stopping));
    for (float timer = ScaledLength(Stopping); timer > Time::Step; timer -= Time::Step) {
        SetMoveSpeed(fMoveSpeed - braking * Time::Step);
        co_await NextStep{};
    }
    // WaitForJump's state stays in place during the braking, and that alone tells a jump from a
    // fight.
    if (UnitState == ApproachingTrench)
        StartRoutine(JumpToTrench());
    else
        SetUnitShootingState();
}

// Plays the clip of his state in its own time, and moves him with the marker.
Routine HumanUnitScript::FollowMarker(const Clip<Vec2>& marker, Vec2 startPos) {
    const float length = GetAnimationClip(UnitState).Length();
    figure_->AR.SetSpeed(1);
    Play(UnitState, length);
    SetMoveSpeed(0);
    for (currentAnimTime_ = length; currentAnimTime_ >= Time::Step;) {
        currentAnimTime_ -= Time::Step;
        const float elapsed = length - currentAnimTime_;
        const Vec2 moved = marker.Sample(elapsed);
        // Placed from the starting point each time, so no error builds up, with only the sideways
        // part mirrored for his side.
        Self().SetPosition(startPos + moved * Vec2{DirectionMove, 1});
        figure_->Drift = (marker.Sample(elapsed + Time::Step) - moved) / Time::Step;
        co_await NextStep{};
    }
    figure_->AR.SetSpeed(Pace());
}

Routine HumanUnitScript::JumpToTrench() {
    const Vec2 startPos = Self().Position();
    UnitState = JumpingIntoTrench;
    co_await FollowMarker(JumpMarker(), startPos);
    // If he is the last and the trench has no place for them, this orders the whole crew out again, and he
    // climbs out from where his jump has brought him.
    humanCrewScript_->HumanUnitEnterTrench();
    Self().SetPosition(startPos + world::kTrenchJump * Vec2{DirectionMove, 1});
    // Counted even when the crew is ordered straight out, or CheckState would go on measuring to
    // the trench he has just left.
    ++iPassedTrenchesCount_;
    if (UnitState == ClimbingOut)
        co_return;
    if (IsEnemyInRange())
        SetUnitShootingState();
    else
        StartRoutine(WaitInTrench());
}

Routine HumanUnitScript::WaitInTrench() {
    UnitState = WaitingInTrench;
    do {
        Play(WaitingInTrench, ScaledLength(WaitingInTrench));
        for (float timer = ScaledLength(WaitingInTrench); timer > Time::Step; timer -= Time::Step)
            co_await NextStep{};
    } while (!IsEnemyInRange());
    SetUnitShootingState();
}

void HumanUnitScript::LeaveTrenchFunc() {
    // A gassed man can still hear his crew's order, and stopping his routines would end the one
    // that puts his doll in his place.
    if (iHealth <= 0)
        return;
    StopAllRoutines();
    StartRoutine(LeaveTrench());
}

Routine HumanUnitScript::LeaveTrench() {
    const Vec2 startPos = Self().Position();
    UnitState = ClimbingOut;
    co_await FollowMarker(ClimbMarker(), startPos);
    Self().SetPosition(startPos + world::kTrenchClimb * Vec2{DirectionMove, 1});
    Walk();
}

void HumanUnitScript::SetUnitShootingState() {
    // In a trench he shoots at once; in the open his roll picks a posture to take first: 79
    // kneels, 80 lies down.
    if (UnitState == JumpingIntoTrench || UnitState == WaitingInTrench) {
        UnitState = ShootingFromTrench;
        StartRoutine(Shoot(ScaledLength(UnitState)));
    } else {
        UnitState = PostureFor(iRandomUnitAttackState_);
        StartRoutine(StartShooting(ScaledLength(UnitState)));
    }
}

Routine HumanUnitScript::PlayThrough(float timer) {
    Play(UnitState, timer);
    for (currentAnimTime_ = timer; currentAnimTime_ > Time::Step;) {
        currentAnimTime_ -= Time::Step;
        co_await NextStep{};
    }
}

Routine HumanUnitScript::StartShooting(float timer) {
    SetMoveSpeed(0);
    co_await PlayThrough(timer);
    // Relies on the order of HumanState: Raising gives Shooting, KneelingDown gives
    // ShootingOnKnee.
    UnitState = Next(UnitState);
    StartRoutine(Shoot(ScaledLength(UnitState)));
}

Routine HumanUnitScript::Shoot(float timer) {
    const SoldierClip& clip = GetAnimationClip(UnitState);
    const float length = clip.Length();
    const float pace = Pace();
    do {
        Play(UnitState, timer);
        for (; timer > Time::Step; timer -= Time::Step) {
            for (float mark : clip.Marks) {
                // Marks are measured from the clip's start, the timer from its end. With a 1 s
                // clip at pace 1, a mark at 0.25 and steps of 0.02, the mark falls at 0.75, and he
                // fires on the step from 0.76 to 0.74. The tolerance keeps rounding from letting a
                // mark slip between two steps.
                const float timerAtMark = (length - mark) / pace;
                if (timer + kMarkTolerance >= timerAtMark && timer - kMarkTolerance - Time::Step <= timerAtMark)
                    Fire();
            }
            co_await NextStep{};
        }
        // Only the first round may start part-way; later ones take the full clip. The enemy is
        // looked for between rounds, not during one.
        timer = length / pace;
    } while (IsEnemyInRange());
    StopShoot();
}

// He fires even when the enemy has gone since he took aim.
void HumanUnitScript::Fire() {
    AudioControllerScript::AddNewAudioSourceToScene(Self().Position(), AnyClipOf(*kInfantry[iUnitType].Shots),
                                                    SoundPriority::Must, 1, 6, 50);
    ++ShootCount;
    // Men are taken before tanks, and the nearest is fetched only once the check has found one in
    // range.
    if (CheckEnemy(fShootDistance)) {
        const Node& man = *UnitsControllerScript::GetNearestHumanUnitTR(EnemySide());
        ShootTowardEnemy(man.ObjectId(), KillType::Bullet, kBulletDamageToMan, {}, true);
    } else if (CheckTank(fShootDistance)) {
        const Node& tank = *UnitsControllerScript::GetNearestTankUnitTR(EnemySide());
        ShootTowardEnemy(tank.ObjectId(), KillType::Bullet, kBulletDamageToTank, {}, false);
    }
}

void HumanUnitScript::StopShoot() {
    // From ShootingFromTrench this gives WaitingInTrench, so he stays down there; from the open
    // postures it gives the state that leaves them.
    UnitState = Next(UnitState);
    StartRoutine(UnitState == WaitingInTrench ? WaitInTrench() : LowerWeapon());
}

Routine HumanUnitScript::LowerWeapon() {
    co_await PlayThrough(ScaledLength(UnitState));
    Walk();
}

void OfficerScript::OnEnable() {
    HumanUnitScript::OnEnable();
    bonusGiven_ = BattleData::OfficerSides[MySide].CommandLevel;
    UnitsControllerScript::OfficersBonusData::ChangeCurrentOfficersBonusInBattle(MySide, bonusGiven_);
}

// What he gave, not what the command level has been raised to since.
void OfficerScript::OnDisable() {
    UnitsControllerScript::OfficersBonusData::ChangeCurrentOfficersBonusInBattle(MySide, -bonusGiven_);
}

}  // namespace parapet
