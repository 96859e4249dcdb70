/*
 * Fires a tank's cannon and shows where its shells strike. While the tank fights, one of two loops
 * calls Shoot in each physics step, which counts down the reload and then starts the muzzle blast.
 * The shell follows a few steps later as an effect at the point of impact, with no flight between.
 * A hit on a tank sends its damage directly, whereas a shell on the ground hurts through its
 * collider, enabled for a moment.
 */
#include "battle/tanks/tank_cannon.hpp"

#include "battle/effects/blast_animation.hpp"
#include "battle/effects/debris.hpp"
#include "battle/effects/smoke.hpp"
#include "battle/effects/sparks.hpp"
#include "battle/field/all.hpp"
#include "battle/sound/audio_controller.hpp"
#include "battle/tanks/tank.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/units/units_controller.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

// After the muzzle blast.
constexpr int kStepsToShell = 2;
// Counted from the blast like the steps to the shell, not from the shell, so the smoke comes five
// steps after it.
constexpr int kStepsToSmoke = 7;

constexpr SparkFlight kShellSparks{{6, 18}, {0.75f, 1.25f}, {1.2f, 1.2f}, {2, 2}, {0.97f, 0.99f}};

}  // namespace

// Both loops count down the same shootTime_, so changing from one kind of target to the other
// doesn't make the cannon ready any sooner.
Routine TankCannonScript::ShootToTankFromCannon() {
    while (tank_.UnitState == TankState::FightingTank || tank_.UnitState == TankState::FightingBoth) {
        Shoot(false);
        co_await NextStep{};
    }
}

// Leaves out FightingBoth, in which the other loop runs; were it included, both would count down
// together and halve the reload.
Routine TankCannonScript::ShootToUnitFromCannon() {
    while (tank_.UnitState == TankState::FightingInfantry) {
        Shoot(true);
        co_await NextStep{};
    }
}

void TankCannonScript::Reload() {
    // The random part keeps tanks from firing in unison: a CannonShootSpeed of 5 gives a wait of 5
    // to 6 seconds.
    shootTime_ = BattleData::GetTankData(tank_.MySide).CannonShootSpeed + Random::Range(0.f, 1.f);
}

void TankCannonScript::Shoot(bool isHuman) {
    if (shootTime_ > 0) {
        shootTime_ -= Time::Step;
        return;
    }
    // With nothing in range there is no shot, yet the cannon reloads all the same and tries again
    // after the full wait.
    if (IsTargetInRange(isHuman))
        StartRoutine(ActivateBang_SendProjectile(isHuman));
    Reload();
}

bool TankCannonScript::IsTargetInRange(bool isHuman) const {
    // Tanks are fired on from twice the distance, which matches the ranges at which TankScript
    // begins to fight.
    return isHuman ? tank_.CheckEnemy(tank_.fShootDistance) : tank_.CheckTank(2 * tank_.fShootDistance);
}

Routine TankCannonScript::ActivateBang_SendProjectile(bool isHuman) {
    Self().Find("Bang").SetActive(true);
    AudioControllerScript::AddNewAudioSourceToScene(Self().Position(), UnitSounds::TankBang.front(),
                                                    SoundPriority::Must, 1, 2, 100);
    StartRoutine(Recoil());

    for (int step = 0; step < kStepsToSmoke; ++step) {
        // The target may have died or left since the blast, so the range is checked again.
        // FireAtTank relies on this, as it uses the nearest enemy tank without testing for null.
        if (step == kStepsToShell && IsTargetInRange(isHuman))
            isHuman ? FireAtInfantry() : FireAtTank();
        co_await NextStep{};
    }
    AddMuzzleSmoke();
}

// The barrel jumps back by 0.3 within 0.05 seconds and slides forward until 0.6. The loop may end
// before sampling the last key, so the barrel is put back to zero explicitly.
Routine TankCannonScript::Recoil() {
    static const Clip<float> slide{.Name = "Recoil", .Keys = {{0, 0}, {0.05f, -0.3f, Ease::Out}, {0.6f, 0}}};
    Node& barrel = Self().Find("Mount/Barrel");
    for (float time = 0; time < slide.Length(); time += Time::Delta()) {
        barrel.SetLocalPosition(Vec2{slide.Sample(time), 0});
        co_await NextFrame{};
    }
    barrel.SetLocalPosition(Vec2{});
}

void TankCannonScript::FireAtInfantry() {
    constexpr float kTrenchClearance = 1.1f;
    constexpr float kHeightAboveFeet = 0.8f;
    const TankCharacts characts = BattleData::GetTankData(tank_.MySide);
    const Vec2 man = UnitsControllerScript::GetNearestHumanUnitPos(tank_.EnemySide());

    // A greater CannonAccuracy means a wider scatter: 30 lets the shell land up to 0.3 above or
    // below the aim.
    const float scatter = characts.CannonAccuracy / 100;
    const float y = man.y - kHeightAboveFeet + Random::Range(-scatter, scatter);
    auto [x, clearance] = TrenchesControllerScript::GetNewPosX(man.x, kTrenchClearance);
    // A clearance other than zero shifts the shell sideways by that much and up to 0.5 more, so
    // 1.1 becomes 1.1 to 1.6.
    if (clearance != 0) {
        const float distance = clearance + Random::Range(0.f, 0.5f);
        x += distance * DrawSign();
    }
    ShowEffect(BlastPools::TankProjectileIndex, {x, y, y - 0.0001f}, 0,
               TankShellSetup{false, characts.CannonDamage});
}

void TankCannonScript::FireAtTank() {
    constexpr float kMarkScale = 0.25f;
    constexpr auto kMayBeGone = MessengerModeInt::DONT_REQUIRE_LISTENER;
    const int damage = BattleData::GetTankData(tank_.MySide).CannonDamage;
    Node& target = *UnitsControllerScript::GetNearestTankUnitTR(tank_.EnemySide());

    const HullMark aim = target.Get<TankScript>().DrawAimPoint();
    const HullHit hit{aim.Point, kMarkScale, aim.Angle, HullHit::FromAbove};
    MessengerInt<HullHit>::Broadcast<HullMark>(
        target.NodeId(), hit, [](const HullMark&) {}, kMayBeGone);
    ShowEffect(BlastPools::TankProjectileIndex, aim.Point, aim.Angle, TankShellSetup{true, damage});
    // The damage goes out last, when the mark and the burst are already in place, in case it
    // destroys the target. The shell effect gets the same figure, but its collider stays off for a
    // tank, so the hit counts once.
    DamageMessage::Broadcast(target.ObjectId(), KillType::Blast, damage, kMayBeGone);
}

void TankCannonScript::AddMuzzleSmoke() {
    constexpr float kPush = 0.4f;
    const float forward = tank_.DirectionMove;
    const Vec3 position = Self().Position() + Vec3{0.2f * forward, 0, -0.00001f};
    Node& smoke = ShowEffect(BlastPools::SmokeIndex, position, -90 * forward, CloudSetup{3, {2, 3}, 1.002f});
    // The smoke keeps the tank's speed and gets a push forward: at 0.2, facing left, it moves at
    // -0.6.
    MessengerInt<float>::Broadcast(smoke.NodeId(), (tank_.fMoveSpeed + kPush) * forward);
}

void TankProjectileScript::Begin(TankShellSetup setup) {
    damage_ = setup.TankCannonDamage;
    // Set on both paths, because ProjectileHitLand leaves the collider disabled.
    Self().Get<Collider>().SetEnabled(!setup.IsHitTank);
    StartRoutine(setup.IsHitTank ? ProjectileHitTank() : ProjectileHitLand());
}

Routine TankProjectileScript::ProjectileHitTank() {
    StartRoutine(PlayAndDeactivate("Animations/TankProjectileTankHit"));
    co_await NextStep{};
    FanOutSparks(InFrontOf(Self().Position(), 0.00003f), Self().Angle(), Random::Range(25, 40), kShellSparks);
    AddSmoke();
}

Routine TankProjectileScript::ProjectileHitLand() {
    const Vec3 position = Self().Position();
    StartRoutine(PlayAndDeactivate("Animations/TankProjectileGroundBang"));
    SingleDirtScript::ThrowHandful(position, {3, 9}, 15);
    AudioControllerScript::AddNewAudioSourceToScene(position, UnitSounds::TankBang.front(), SoundPriority::Must,
                                                    1, 8, 50);
    AddDustLines();

    co_await NextStep{};
    // The burst can hurt for about one physics step. Left enabled, the collider would also strike
    // men who walk into the fading explosion.
    Self().Get<Collider>().SetEnabled(false);
    DirtScript::ThrowFan(InFrontOf(position, 0.00002f), 120, Random::Range(-0.3f, -0.24f));
    EffectsPoolScript::AddObjectToScene(BlastPools::FunnelsIndex,
                                        {position.x, position.y - 0.03f, ALL::GameplayArea[1].y});
    AddSmoke();
}

// Must run beside the other effects and not be awaited by them, as it lasts for the whole clip and
// then hides the node.
Routine TankProjectileScript::PlayAndDeactivate(std::string_view clip) {
    animation_.Play(BlastClip::Load(clip));
    co_await Seconds{animation_.Length()};
    Self().SetActive(false);
}

void TankProjectileScript::AddDustLines() {
    const auto add = [this](float aside, float startWidth, float finalWidth, Between angle) {
        const DustStreak streak{{startWidth, 1}, {finalWidth, 1.4f}, angle.Draw(), 6, 2};
        ShowEffect(BlastPools::DustLinesIndex, Self().Position() + Vec3{aside, 0, 0}, 0, streak);
    };
    // The outer streaks are narrower and their angles mirror each other about 0, so the three open
    // out like a fan.
    add(0.15f, 0.3f, 0.8f, {-15, -5});
    add(0, 0.4f, 1, {-5, 5});
    add(-0.15f, 0.3f, 0.8f, {5, 15});
}

void TankProjectileScript::AddSmoke() {
    ShowEffect(BlastPools::SmokeIndex, InFrontOf(Self().Position(), 0.00001f), Self().Angle(),
               CloudSetup{2.5f, {1.5f, 2}, 1.001f});
}

void TankProjectileScript::OnTriggerEnter(Collider& other) {
    // Tanks are passed over, as their damage from a cannon comes from FireAtTank; a shell that
    // lands beside one does it no harm.
    if (!TankScript::OwnerOf(other))
        SendDamage(other, KillType::TankShellBurst, damage_);
}

}  // namespace parapet
