#include "battle/supports/support_controller.hpp"

#include <algorithm>

#include "battle/effects/effect_setup.hpp"
#include "battle/hud/support_buttons.hpp"
#include "battle/sound/audio_controller.hpp"
#include "foundation/bus/game_event.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

constexpr float kFlyTime = 2;

Node* FirstHiddenChild(const Node& parent) {
    const auto found = std::ranges::find(parent.Children(), false, &Node::ActiveSelf);
    return found == parent.Children().end() ? nullptr : *found;
}

SupportControllerScript::Clips LoadClips(std::initializer_list<const char*> names) {
    SupportControllerScript::Clips clips;
    for (const char* name : names)
        clips.push_back(AudioClip::Load(std::string("Sounds/Support/") + name));
    return clips;
}

}  // namespace

std::string LaunchEventName(Side side, SupportKind kind) {
    return std::string(GameEvent::LAUNCH_SUPPORT) + ToText(LayerOf(side)) + ToText(IndexOf(kind));
}

void SupportControllerScript::OnCreate() {
    This = this;
    TR = Self();
    BangsTR = Self().Find("Bangs");
    SupportAreasTR = Self().Find("SupportAreas");
    CurrentActivatedSupportAreaGO = nullptr;
    FunnelsIndex = {};
    ExhaustGeneratorIndex = 0;

    bool isAnyHeld = false;
    for (const SupportKind kind : {SupportKind::Mortar, SupportKind::Artillery, SupportKind::AntiTank}) {
        for (const Side side : kSides) {
            if (BattleData::NumberOfSupportsInBattle[kind][side] <= 0)
                continue;
            LoadEffectsFor(kind);
            LoadSoundsFor(kind);
            isAnyHeld = true;
        }
    }
    if (isAnyHeld)
        LoadEffectsToPool("Prefabs/GamePrefabs/Support/Dustline", "DustLine", 20);
}

// One batch for each kind and side. Most of it joins the groups of BlastPools.
void SupportControllerScript::LoadEffectsFor(SupportKind kind) {
    const std::string number = ToText(IndexOf(kind));
    FunnelsIndex[kind] =
        LoadEffectsToPool("Prefabs/GamePrefabs/Support/Funnel" + number, "Funnels" + number, 7);
    ExhaustGeneratorIndex =
        LoadEffectsToPool("Prefabs/GamePrefabs/Effects/SmokeGenerator", "SmokeGenerator", 3);
    LoadEffectsToPool("Prefabs/GamePrefabs/Effects/Dirt", "Dirts", 5);
    LoadEffectsToPool("Prefabs/GamePrefabs/Effects/SmokeEffect", "Smokes", 5);
    LoadEffectsToPool("Prefabs/GamePrefabs/Effects/TankEffects/TankExhaust", "TankExhaust", 30);
    LoadEffectsToPool("Prefabs/GamePrefabs/Effects/SmokeParticle", "SmokeParticle", 3);
}

void SupportControllerScript::LoadSoundsFor(SupportKind kind) {
    switch (kind) {
    case SupportKind::Mortar:
        GroundBangs[kind] = LoadClips({"Mortar0", "Mortar1", "Mortar2", "Mortar3"});
        TankBangs[kind] = LoadClips({"MortarHitTank0", "MortarHitTank1"});
        ProjectileFlying[kind] =
            LoadClips({"FlyProjectileMortar0", "FlyProjectileMortar1", "FlyProjectileMortar2"});
        break;
    case SupportKind::Artillery:
        GroundBangs[kind] = TankBangs[kind] = LoadClips({"ArtilleryVeryNoiseBang"});
        ProjectileFlying[kind] = LoadClips({"FlyProjectileArtillery0", "FlyProjectileArtillery1"});
        break;
    case SupportKind::AntiTank:
        GroundBangs[kind] = TankBangs[kind] = LoadClips({"AntiTankBang0", "AntiTankBang1"});
        ProjectileFlying[kind] =
            LoadClips({"FlyProjectileAntiTank0", "FlyProjectileAntiTank1", "FlyProjectileAntiTank1"});
        break;
    case SupportKind::Gas:
        break;
    }
}

void SupportControllerScript::Launch(Side whoIsLaunch, SupportKind kind, Vec2 landPosition) {
    if (BattleData::NumberOfSupportsInBattle[kind][whoIsLaunch] < 1)
        return;
    if (whoIsLaunch == BattleData::PlayerSide())
        Messenger<>::Broadcast(LaunchEventName(whoIsLaunch, kind));
    This->StartRoutine(
        This->LaunchStrike(kind, whoIsLaunch, landPosition, BattleData::GetSupportData(whoIsLaunch, kind)));

    // In an attrition battle the stock is endless, and the caller pays instead.
    if (BattleData::BattleMode == BattleData::BattleModes::Atriction)
        BattleData::FOR_ATRICTION_MODE_PlusSpendedNumberOfSupports(kind, whoIsLaunch);
    else
        BattleData::DecreaseNumberOfSupports(kind, whoIsLaunch);
}

Routine SupportControllerScript::LaunchStrike(SupportKind kind, Side side, Vec2 areaPos,
                                              SupportCharacts characts) {
    if (kind != SupportKind::AntiTank)
        areaPos.y = 0;
    const Vec2 scatter = Vec2{characts.AccuracyX, characts.AccuracyY} / 2.f;
    float countdown = characts.DeltaTime;
    for (int strikesLeft = characts.StrikesCount; strikesLeft > 0;) {
        if (countdown >= Time::Step) {
            countdown -= Time::Step;
        } else if (Node* shell = FirstHiddenChild(ShellsOf(side, kind))) {
            FireShell(*shell, kind, side, areaPos + DrawBetween(-scatter, scatter));
            --strikesLeft;
            // Read afresh, so that an upgrade bought during the strike counts.
            countdown = BattleData::GetSupportData(side, kind).DeltaTime;
        }
        co_await NextStep{};
    }
}

void SupportControllerScript::FireShell(Node& shell, SupportKind kind, Side side, Vec2 landPos) {
    const Vec3 start{CalculateStartProjectilePos(kind, landPos, side, kFlyTime), 0};
    shell.SetPosition(start).SetActive(true);
    MessengerInt<float>::Broadcast(shell.ObjectId(), landPos.y, MessengerModeInt::DONT_REQUIRE_LISTENER);
    AudioControllerScript::AddNewAudioSourceToScene(start, AnyClipOf(ProjectileFlying[kind]),
                                                    SoundPriority::Must, 0.75f, 3, 400);
}

Vec2 SupportControllerScript::CalculateStartProjectilePos(SupportKind kind, Vec2 landPos, Side side,
                                                          float flyTime) {
    return landPos + SupportVelocities[kind] * Vec2{-Direction(side), 1} * (flyTime / Time::Step);
}

Node* SupportControllerScript::ActivateNewBang(SupportKind kind) {
    Node* bang = FirstHiddenChild(BangsTR->Child(IndexOf(kind)));
    return bang ? &bang->SetActive(true) : nullptr;
}

void SupportControllerScript::SomeSupportAreaSetActive(std::optional<SupportKind> shown) {
    for (const SupportKind kind : kSupportKinds)
        SupportAreasTR->Child(IndexOf(kind)).SetActive(kind == shown);
}

void SupportControllerScript::SupportAreaUnchoosed(SupportKind kind, bool isActive) {
    CurrentActivatedSupportAreaGO = isActive ? &SupportAreasTR->Child(IndexOf(kind)) : nullptr;
    if (!isActive)
        return;
    for (const Ref<SupportButtonScript>& button : SupportButtonScript::This) {
        if (button->SupportIndex == kind)
            button->Select();
        else
            button->Unselect(kind);
    }
}

Node& SupportControllerScript::ShellsOf(Side side, SupportKind kind) {
    return TR->Find(side == Side::Left ? "LeftUnits" : "RightUnits").Child(IndexOf(kind));
}

}  // namespace parapet
