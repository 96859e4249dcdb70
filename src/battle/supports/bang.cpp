#include "battle/supports/bang.hpp"

#include "battle/effects/blast_animation.hpp"
#include "battle/effects/blast_pools.hpp"
#include "battle/field/all.hpp"
#include "battle/sound/audio_controller.hpp"
#include "battle/supports/support_controller.hpp"
#include "battle/tanks/tank.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/world.hpp"
#include "engine/physics/collider.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

// A support's own damage counts only for a direct hit on a tank.
constexpr int kGroundBlastDamage = 200;
constexpr float kStartEffectsTransparency = 0.8f;

}  // namespace

void BangScript::Begin(ShellLanding landing) {
    Self().SetPosition(landing.Position).SetAngle(0);
    // Half of the explosions are mirrored, so that a barrage does not repeat one picture.
    animation_.Self().SetLocalScale(kind_.AnimationScale * Vec2{DrawSign(), 1} *
                                    DrawBetween({0.9f, 0.9f}, {1.1f, 1.1f}));
    if (landing.Tank)
        HitTank(*landing.Tank, landing.Launcher);
    else
        StartRoutine(HitGround(landing.TravelX));
}

Routine BangScript::HitGround(float travelX) {
    if (TrenchesControllerScript::IsInPit(Self().Position().x))
        Self().SetZ(Self().Position().z + world::kTrenchDepth);
    const Vec3 position = Self().Position();

    StartRoutine(AddDustLines(travelX));
    AddSound(false);
    ThrowEarth();
    EffectsPoolScript::AddObjectToScene(SupportControllerScript::FunnelsIndex[supportType_],
                                        {position.x, position.y, ALL::GameplayArea[1].y});
    AddSmokesEffects();
    StartRoutine(Deactivation(kind_.GroundAnimation));

    Self().Get<Collider>().SetEnabled(true);
    co_await NextStep{};
    co_await NextStep{};
    Self().Get<Collider>().SetEnabled(false);

    ShowEffect(SupportControllerScript::ExhaustGeneratorIndex, position, 0, kCraterSmoke);
    for (int made = 0; made < Random::Range(2, 8); ++made)
        ScatterSplinter(position);
}

void BangScript::OnTriggerEnter(Collider& other) {
    if (!TankScript::OwnerOf(other))
        SendDamage(other, KillType::Blast, kGroundBlastDamage);
}

void BangScript::ThrowEarth() {
    const Vec3 position = Self().Position();
    if (kind_.ParticleSmokeHeight)
        EffectsPoolScript::AddObjectToScene(BlastPools::ParticleSmokeIndex,
                                            position + Vec3{0, *kind_.ParticleSmokeHeight, -0.1f});
    if (kind_.ThrowsClods)
        SingleDirtScript::ThrowHandful(position, {4, 12}, 20);

    const float launchSpeed = kind_.VelocityForDirt.Draw();
    DirtScript::ThrowFan(position + Vec3{0, 0.2f, -0.0001f}, 120, launchSpeed);
    if (kind_.ThrowsSecondFan)
        DirtScript::ThrowFan(position + Vec3{0, 0.2f, -0.0002f}, 150, launchSpeed / 1.2f);
}

Routine BangScript::AddDustLines(float travelX) {
    co_await EndOfFrame{};
    for (const PlacedStreak& placed : kind_.DrawStreaks(travelX))
        ShowEffect(BlastPools::DustLinesIndex, Self().Position() + Vec3{placed.Aside, 0, 0}, 0, placed.Streak);
}

void BangScript::HitTank(Node& tank, Side launcher) {
    constexpr auto kMayBeGone = MessengerModeInt::DONT_REQUIRE_LISTENER;
    AddSound(true);
    StartRoutine(Deactivation(kind_.TankAnimation));

    const auto type = supportType_ == SupportKind::AntiTank ? HullHit::AntiTank : HullHit::FromAbove;
    const HullHit hit{Self().Position(), kind_.TankFunnelScale, 0, type};
    MessengerInt<HullHit>::Broadcast<HullMark>(
        tank.NodeId(), hit, [this](const HullMark& mark) { BurstOnHull(mark); }, kMayBeGone);
    DamageMessage::Broadcast(tank.ObjectId(), KillType::Blast,
                             BattleData::GetSupportData(launcher, supportType_).Damage, kMayBeGone);
}

void BangScript::BurstOnHull(const HullMark& mark) {
    constexpr int kFan = 150;
    constexpr int kLowestSpark = 15;
    const Vec3 position = InFrontOf(mark.Point, 0.00001f);
    Self().SetPosition(position).SetAngle(mark.Angle);
    EffectsPoolScript::AddObjectToScene(BlastPools::ParticleSmokeIndex, InFrontOf(position, 0.1f), mark.Angle);
    AddSmokesEffects();

    const int count = Random::Range(kind_.FewestSparks, kind_.MostSparks + 1);
    for (int spark = 0; spark < count; ++spark) {
        const int degrees = kFan / count * spark + kLowestSpark;
        ShowEffect(BlastPools::SparkIndex, position, static_cast<float>(degrees), kind_.Sparks);
    }
}

void BangScript::AddSound(bool isHitTank) {
    const auto& clips = isHitTank ? SupportControllerScript::TankBangs : SupportControllerScript::GroundBangs;
    AudioControllerScript::AddNewAudioSourceToScene(Self().Position(), AnyClipOf(clips[supportType_]),
                                                    SoundPriority::Must, 1, 8, 50);
}

void BangScript::AddSmokesEffects() {
    ShowEffect(BlastPools::SmokeIndex, InFrontOf(Self().Position(), 0.00005f), Self().Angle(), kind_.Smoke);
}

Routine BangScript::Deactivation(std::string_view clip) {
    animation_.Play(BlastClip::Load(clip));
    const float alphaPerSecond = (kStartEffectsTransparency + kind_.TransparencySpeedCoef) / 2 /
                                 BlastClip::Load(kind_.GroundAnimation).Length();
    for (float left = animation_.Length(); left > Time::Delta(); left -= Time::Delta()) {
        haze_.SetAlpha(alphaPerSecond * left);
        co_await NextFrame{};
    }
    Self().SetActive(false);
}

}  // namespace parapet
