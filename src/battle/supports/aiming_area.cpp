#include "battle/supports/aiming_area.hpp"

#include "battle/field/all.hpp"
#include "battle/hud/battle_camera.hpp"
#include "battle/supports/support_controller.hpp"
#include "battle/trenches/trenches.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/platform/pointer.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "state/attrition_records.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

constexpr float kEdgeMargin = 5;
constexpr float kEdgeScrollSpeed = 25;
constexpr float kFadeTime = 2;
constexpr float kAntiTankFadeTime = 1;

bool IsPaidFor() {
    return BattleData::BattleMode == BattleData::BattleModes::Atriction;
}

Vec2 PointerInWorld() {
    return Camera::Main().ScreenToWorld(Pointer::Position());
}

}  // namespace

bool CanPlayerAfford(SupportKind kind) {
    const Side player = BattleData::PlayerSide();
    return !IsPaidFor() ||
           AtrictionModeData::_DataForSave[player].Money >= AtrictionModeData::GetCostByIndex(player, kind);
}

void AllSupportAreaScript::OnEnable() {
    SupportControllerScript::SupportAreaUnchoosed(SupportIndex, true);
    MessengerInt<bool>::Listen(Self().ObjectId(), this, &AllSupportAreaScript::OnClick);

    const SupportCharacts characts = BattleData::GetSupportData(BattleData::PlayerSide(), SupportIndex);
    rectangle_.SetSize(
        {characts.AccuracyX, characts.AccuracyY == 0 ? rectangle_.Size().y : characts.AccuracyY});
    Self().SetTint(kWhite);
    Self().SetZ(TrenchesControllerScript::TrenchesGenerationPosZ - 0.00003f);
    PlaceAt(Camera::Main().Position());
}

void AllSupportAreaScript::PlaceAt(Vec2 position) {
    constexpr float kInside = 0.00001f;
    const float bottom = ALL::GameplayArea[0].y;
    const float top = ALL::GameplayArea[1].y;
    const float middle = (bottom + top) / 2;
    if (!MovesInDepth()) {
        Self().SetPosition(Vec2{position.x, middle});
        return;
    }
    const float margin = rectangle_.Size().y / 2 + kInside;
    Self().SetPosition(Vec2{position.x, Clamp(position.y, bottom + margin, top - margin)});
    Self().Find("LineY").SetY(middle);
}

void AllSupportAreaScript::OnClick(bool isPress) {
    isPress ? MouseDown() : MouseUp();
}

void AllSupportAreaScript::MouseDown() {
    StopRoutine(drag_);
    drag_ = StartRoutine(MoveArea());
}

// It keeps its distance from the pointer. A release that does not reach the area ends the drag without a shot.
Routine AllSupportAreaScript::MoveArea() {
    const Vec2 shift = PointerInWorld() - Vec2{Self().Position()};
    do {
        PlaceAt(PointerInWorld() - shift);
        CheckIsAreaNearCameraBoundAndMoveCamera();
        co_await NextFrame{};
    } while (InputControllerScript::FlagMouseDown);
}

void AllSupportAreaScript::CheckIsAreaNearCameraBoundAndMoveCamera() {
    const Rect view = Camera::Main().View();
    const float x = Self().Position().x;
    if (x + kEdgeMargin > view.Max.x)
        UIMoveCameraScript::FOR_SUPPORTAREA_MoveCamera(kEdgeScrollSpeed * Time::Delta());
    else if (x - kEdgeMargin < view.Min.x)
        UIMoveCameraScript::FOR_SUPPORTAREA_MoveCamera(-kEdgeScrollSpeed * Time::Delta());
}

void AllSupportAreaScript::MouseUp() {
    if (!IsRunning(drag_))
        return;
    StopAllRoutines();
    SupportControllerScript::SupportAreaUnchoosed(SupportIndex, false);
    if (!CanPlayerAfford(SupportIndex)) {
        SupportControllerScript::SomeSupportAreaSetActive({});
        return;
    }

    const Side player = BattleData::PlayerSide();
    StartRoutine(Deactivate(MovesInDepth() ? kAntiTankFadeTime : kFadeTime));
    SupportControllerScript::Launch(player, SupportIndex, Self().Position());
    Messenger<SupportKind>::Broadcast(GameEvent::CHANGE_SUPPORT_COUNT[IndexOf(SupportIndex)], SupportIndex);
    if (IsPaidFor())
        AtrictionModeData::_DataForSave[player].PlusMoney(
            -AtrictionModeData::GetCostByIndex(player, SupportIndex), true);
}

Routine AllSupportAreaScript::Deactivate(float time) {
    for (float left = time; left > Time::Delta(); left -= Time::Delta()) {
        Self().SetTint(kWhite.WithAlpha(left / time));
        co_await NextFrame{};
    }
    Self().SetActive(false);
}

}  // namespace parapet
