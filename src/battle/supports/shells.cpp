#include "battle/supports/shells.hpp"

#include "battle/field/all.hpp"
#include "battle/supports/bang.hpp"
#include "battle/supports/support_controller.hpp"
#include "battle/tanks/tank.hpp"
#include "battle/units/units_controller.hpp"
#include "engine/graphics/renderer.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

constexpr float kTrailAlpha = 0.27f;
constexpr float kTrailFadeTime = 0.2f;

constexpr float kGasFallSpeed = 0.8f;
constexpr float kGasLanes[] = {-1, 3};
constexpr float kGasGrowthTime = 2;
constexpr float kGasPoisonTime = 10;
constexpr float kGasFadeTime = 5;

}  // namespace

void ShellScript::OnEnable() {
    Self().Find("Body").SetActive(true);
    Self().Find("Trail").Get<Renderer>().SetAlpha(kTrailAlpha);
}

Routine ShellScript::HideBodyAndFadeTrail() {
    Self().Find("Body").SetActive(false);
    Renderer& trail = Self().Find("Trail").Get<Renderer>();
    for (float left = kTrailFadeTime; left > 0;) {
        left -= Time::Step;
        trail.SetAlpha(kTrailAlpha * left / kTrailFadeTime);
        co_await NextStep{};
    }
}

ProjectileScript::ProjectileScript(SupportKind kind, Side side)
    : supportType_(kind),
      side_(side),
      travelPerStep_(SupportControllerScript::SupportVelocities[kind] * Vec2{Direction(side), -1}) {}

void ProjectileScript::OnEnable() {
    ShellScript::OnEnable();
    // It is drawn nose down.
    Self().SetAngle(AngleOf(travelPerStep_) + 90);
    MessengerInt<float>::Listen(Self().ObjectId(), this, &ProjectileScript::SetSurface);
    tankColliderRay_.reset();
    StartRoutine(ProjectileFlying());
}

void ProjectileScript::SetSurface(float surface) {
    // Only the anti-tank gun is aimed in depth.
    const Between wholeGround{ALL::GameplayArea[0].y + 1, ALL::GameplayArea[1].y - 1.1f};
    surface_ = supportType_ == SupportKind::AntiTank ? surface : wholeGround.Draw();
    Self().SetZ(surface_);
}

Routine ProjectileScript::ProjectileFlying() {
    const float reach = Length(travelPerStep_);
    for (bool isFlying = true; isFlying && Self().Position().y + travelPerStep_.y >= surface_;) {
        Self().Move(travelPerStep_);
        tankColliderRay_ = Physics::Raycast(Self().Position(), travelPerStep_ / reach, reach,
                                            UnitsControllerScript::iTankColliderMask);
        isFlying = !IsLandToTank();
        co_await NextStep{};
    }
    Land();
    co_await HideBodyAndFadeTrail();
    Self().SetActive(false);
}

TankScript* ProjectileScript::TankBelow() const {
    // A tank that has died since the ray has switched its collider off.
    if (!tankColliderRay_ || !tankColliderRay_->Target || !tankColliderRay_->Target->Live())
        return nullptr;
    TankScript* tank = TankScript::OwnerOf(*tankColliderRay_->Target);
    const Between lane = tank->Lane();
    return surface_ > lane.From && surface_ < lane.To ? tank : nullptr;
}

void ProjectileScript::Land() {
    TankScript* tank = TankBelow();
    if (!tank)
        Self().Move(travelPerStep_ * ((surface_ - Self().Position().y) / travelPerStep_.y));
    const Vec2 point = tank ? tankColliderRay_->Point : Vec2{Self().Position()};
    if (Node* bang = SupportControllerScript::ActivateNewBang(supportType_))
        SetUpEffect(*bang,
                    ShellLanding{tank ? &tank->Self() : nullptr, side_, {point, surface_}, travelPerStep_.x});
}

void GasScript::OnEnable() {
    ShellScript::OnEnable();
    Self().Find("Cloud").SetActive(false);
    StartRoutine(Fall());
}

Routine GasScript::Fall() {
    const float surface = kGasLanes[Self().SiblingIndex() % 2];
    while (Self().Position().y >= surface) {
        Self().Move({0, -kGasFallSpeed});
        co_await NextStep{};
    }
    // The cloud hangs in front of everything on the field.
    Self().SetPosition(Vec3{Self().Position().x, surface, ALL::GameplayArea[0].y - 0.00001f});
    Node& cloud = Self().Find("Cloud").SetLocalScale(kStartCloudScale);
    cloud.SetTint(kWhite);
    cloud.Get<Collider>().SetEnabled(true);
    cloud.SetActive(true);
    StartRoutine(HideBodyAndFadeTrail());
    StartRoutine(Linger(&cloud));
    StartRoutine(Grow(&cloud));
}

Routine GasScript::Grow(Node* cloud) {
    constexpr float kGrowthPerStep = 0.03f;
    for (float left = kGasGrowthTime; left > 0; left -= Time::Step) {
        cloud->SetLocalScale(cloud->LocalScale() + kGrowthPerStep * left);
        co_await NextStep{};
    }
}

Routine GasScript::Linger(Node* cloud) {
    for (float left = kGasPoisonTime + kGasFadeTime; left > 0; left -= Time::Step) {
        if (left < kGasFadeTime) {
            cloud->Get<Collider>().SetEnabled(false);
            cloud->SetTint(kWhite.WithAlpha(left / kGasFadeTime));
        }
        co_await NextStep{};
    }
    Self().SetActive(false);
}

void GasSmokeCloudScript::Dose(const Node& footprint, bool isInside) const {
    if (!footprint.ActiveInHierarchy())
        return;
    InGasMessage::Broadcast(footprint.NodeId(), isInside);
    DamageMessage::Broadcast(footprint.ObjectId(), KillType::Gas,
                             BattleData::GetSupportData(side_, SupportKind::Gas).Damage);
}

}  // namespace parapet
