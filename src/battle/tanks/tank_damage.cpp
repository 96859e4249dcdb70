// How a tank takes hits, and how it dies.

#include <algorithm>

#include "battle/effects/smoke.hpp"
#include "battle/field/all.hpp"
#include "battle/sound/audio_controller.hpp"
#include "battle/tanks/tank.hpp"
#include "battle/tanks/tank_prefabs.hpp"
#include "battle/units/crew.hpp"
#include "battle/units/units_controller.hpp"
#include "engine/animation/clip.hpp"
#include "engine/scene/prefabs.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

constexpr float kWreckShade = 0.5f;
constexpr float kWreckStoppingTime = 2;
// The wreck's 15 seconds include its 3-second fade, so it begins to fade after 12. Its fires are
// given 10, and so end while it still stands solid.
constexpr float kWreckLifetime = 15;
constexpr float kWreckFadeTime = 3;
constexpr float kFireLifetime = 10;

}  // namespace

// Armour can weaken a blast or a shell burst but never stop it: 30 damage against 20 of armour
// leaves 10, while 15 against 20 still leaves 1. Gas does nothing to a tank, and a kind that is
// not listed passes in full, whatever the armour.
int DamageThroughArmor(KillType killType, int damage, int roofArmor, int armor) {
    switch (killType) {
    case KillType::Blast:
        return std::max(damage - roofArmor, 1);
    case KillType::TankShellBurst:
        return std::max(damage - armor, 1);
    case KillType::Gas:
        return 0;
    default:
        return damage;
    }
}

// Damage arrives under two ids, the tank's own and that of its damage collider, and both lead to
// GetDamage. Hull hits are keyed by NodeId rather than ObjectId. RemoveListenersOnDisable must
// mirror this list key for key.
void TankScript::AddDamageListeners() {
    DamageMessage::AddListener(MyGameObjID(), this, &TankScript::GetDamage);
    DamageMessage::AddListener(getDamageCol_->Self().ObjectId(), this, &TankScript::GetDamage);
    MessengerInt<HullHit>::AddListener(Self().NodeId(), this, &TankScript::SetNewHitOnCarcas);
    RockingMessage::AddListener(carcas_->ObjectId(), this, &TankScript::StartRocking);
}

void TankScript::RemoveListenersOnDisable() {
    getDamageCol_->SetEnabled(false);
    DamageMessage::RemoveListener(MyGameObjID(), this, &TankScript::GetDamage);
    DamageMessage::RemoveListener(getDamageCol_->Self().ObjectId(), this, &TankScript::GetDamage);
    MessengerInt<HullHit>::RemoveListener(Self().NodeId(), this, &TankScript::SetNewHitOnCarcas);
    RockingMessage::RemoveListener(carcas_->ObjectId(), this, &TankScript::StartRocking);
}

// Killing happens once, because TankKilled takes away the listeners that lead here.
void TankScript::GetDamage(KillType killType, int damage) {
    if (killType == KillType::Bullet || killType == KillType::TankMachinegun)
        Ricochet();
    const TankCharacts characts = BattleData::GetTankData(MySide);
    iHealth -= DamageThroughArmor(killType, damage, characts.RoofArmor, characts.Armor);
    if (iHealth <= 0)
        TankKilled();
}

// The point is picked in the hull's own space and then carried through its transform, so the spark
// follows a mirrored or rocking hull.
void TankScript::Ricochet() {
    const HullPlate& plate = Random::Range(0, 2) == 0 ? model_.SidePlate : model_.FrontPlate;
    const Vec3 point{carcas_->World().Point(plate.RandomPoint()), Self().Position().z};
    // The spark reads its angle as the way that it faces.
    EffectsPoolScript::AddObjectToScene(BlastPools::BulletSparkBigIndex, InFrontOf(point, 0.00002f),
                                        DirectionMove);
    AudioControllerScript::AddNewAudioSourceToScene(Self().Position(), AnyClipOf(UnitSounds::TankRicochets),
                                                    SoundPriority::Optional, 1, 2, 50);
}

HullMark TankScript::SetNewHitOnCarcas(HullHit hit) {
    StartRocking();
    // This call may rewrite hit.Angle, so it has to come before the mark is turned and the result
    // returned. With DirectionMove at -1, a front plate of -55 becomes 55 here, and the mark,
    // whose parent is mirrored, is set back to -55.
    const Vec3 point{CalculateNewHitPosAndRotation(hit), carcas_->Position().z - 0.00001f};
    Node& mark = Prefabs::Make("Hit", BuildHullMark, &carcas_->Find("Hits"), point);
    mark.Find("Sprite").SetLocalScale(hit.MarkScale).SetLocalAngle(hit.Angle * DirectionMove);
    SetUpEffect(mark.Find("Smoke"), kHullHitSmoke);
    return {point, hit.Angle};
}

// Turns the hit as well, if it strikes the front plate.
Vec2 TankScript::CalculateNewHitPosAndRotation(HullHit& hit) const {
    if (hit.Type == HullHit::AtPoint)
        return hit.Point;
    const Affine& hull = carcas_->World();
    const float x = hull.InversePoint(hit.Point).x;
    // Only the last roof section is compared, so SupportAreas must not be empty and must end with
    // the front-most section.
    if (hit.Type == HullHit::AntiTank && x > model_.SupportAreas.back().Front.x) {
        hit.Angle = model_.FrontPlate.Angle * DirectionMove;
        return hull.Point(model_.FrontPlate.RandomPoint());
    }
    return hull.Point(PointOnRoof(model_.SupportAreas, x));
}

void TankScript::StartRocking() {
    // Two rocking routines at once would both write the hull's angle, so a new hit replaces the
    // old swing and starts again from level.
    StopRoutine(rocking_);
    rocking_ = StartRoutine(Rock());
}

Routine TankScript::Rock() {
    static const Clip<float> pitch{
        .Name = "Rocking",
        .Keys = {{0, 0}, {0.08f, 2.2f, Ease::Out}, {0.3f, -1.3f}, {0.52f, 0.6f}, {0.75f, 0}}};
    for (float time = 0; time < pitch.Length(); time += Time::Step) {
        carcas_->SetLocalAngle(pitch.Sample(time));
        co_await NextStep{};
    }
    // The loop ends before it samples the last key, so the hull is levelled explicitly.
    carcas_->SetLocalAngle(0);
}

void TankScript::TankKilled() {
    // The registry looks only among its own children, so nobody aims at the wreck.
    Node& crew = Self().Parent();
    crew.SetParent(*ALL::TR);
    AudioControllerScript::AddNewAudioSourceToScene(Self().Position(), UnitSounds::TankDestroyed,
                                                    SoundPriority::Must, 1, 5, 50);
    crew.Get<CrewScript>().BookLoss();
    // The machine gun's loops test this state at each step, and this change ends them.
    UnitState = TankState::Destroyed;
    StartRoutine(SlowDown(0, kWreckStoppingTime));
    Self().SetTint(kWhite.Shaded(kWreckShade));
    RemoveListenersOnDisable();
    LightFires();
    StartRoutine(DeactivateTank(kWreckLifetime));
}

void TankScript::LightFires() {
    constexpr int kMostFires = 2;
    // Flames keep their brightness on the darkened hull.
    constexpr Color kUnshaded = kWhite.Shaded(1 / kWreckShade);

    Node& effects = carcas_->Find("EffectsAfterKill").SetActive(true);
    effects.SetTint(kUnshaded);
    for (Node* generator : effects.Find("Smokes").Children())
        SetUpEffect(*generator, kWreckSmoke);

    Node& marks = carcas_->Find("Hits");
    // The last mark gets no fire: three marks give two fires, two give one, and one gives none.
    // With no marks the bound is -1 and the loop is skipped.
    for (int index = 0; index < std::min(marks.ChildCount() - 1, kMostFires); ++index) {
        Node& mark = marks.Child(index);
        Node& fire = Prefabs::Make(FireScript::kPrefab, &mark, InFrontOf(mark.Position(), 0.1f));
        fire.SetTint(kUnshaded);
        SetUpEffect(fire, kFireLifetime);
    }
}

Routine TankScript::DeactivateTank(float deactTime) {
    for (float left = deactTime; left > 0; left -= Time::Delta()) {
        // Alpha stays at 1 until 3 seconds are left, and is 0.5 at 1.5 seconds. Only the alpha is
        // replaced, so the wreck keeps its dark shade.
        Self().SetTint(Self().Tint().WithAlpha(std::min(left / kWreckFadeTime, 1.f)));
        co_await NextFrame{};
    }
    // The line is worked out from the tank's position, so this must come before the crew node, and
    // the tank with it, is destroyed.
    LeaveLine();
    Self().Parent().Destroy();
}

void TankScript::LeaveLine() {
    // The line is the tank's height rounded to a whole number, so 1.96 is reported as 2.
    UnitsControllerScript::TankLeftLine(RoundToInt(Self().Position().y));
}

}  // namespace parapet
