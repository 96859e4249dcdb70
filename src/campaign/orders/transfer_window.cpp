/*
 * Turns the player's choice of a sender, a target and crew numbers into staged orders. The sender
 * is set first; opening the window then sets the target, decides between attack and transfer, and
 * fills the sliders. OK broadcasts one event, on which each slider stages its own kind through the
 * order rules. Until then nothing is staged, so the window can be left without a trace.
 */
#include "campaign/orders/transfer_window.hpp"

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/map_buttons.hpp"
#include "campaign/hud/window_parts.hpp"
#include "campaign/map/region.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/orders/defences_panel.hpp"
#include "campaign/orders/marks_panel.hpp"
#include "campaign/orders/order_rules.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/texts/campain_ui_texts.hpp"

namespace parapet {
namespace {

constexpr auto kConfirmed = GameEvent::for_transfer_sliders_TRANSFER_WINDOW_CLOSED_APPLIED;

void ShowKindOfOrder(Node& window, bool isAttack) {
    Label& title = window.Find("Title").Get<Label>();
    title.SetText(isAttack ? CampainUITexts::AttackTitle() : CampainUITexts::TransferTitle());
    title.SetColor(isAttack ? ui::Danger : ui::Ink);
    // The arrow is built without a picture, so it gets one at each opening.
    window.Find("Arrow").Get<SpriteRenderer>().SetSprite(
        Sprite::Load(isAttack ? "campaign/red_arrow" : "campaign/blue_arrow"));
}

}  // namespace

SliderTransferCrewScript::SliderTransferCrewScript(CrewKind kind)
    : AmountSliderScript(kConfirmed), kind_(kind) {}

void SliderTransferCrewScript::WindowClosedConfirmed() {
    // Called for each slider, also at zero; staging ignores an order of no crews.
    TransferCrewControllerScript::SetExchangeData(kind_, Value());
}

void SliderTransferCrewScript::Released() {
    // Human kinds share the target's places, so a new value here can raise or lower what the other
    // sliders allow.
    TransferCrewControllerScript::CalculateAndSetLimitValues();
}

void TransferCrewControllerScript::OnCreate() {
    TR = Self();
    CollectSliders(Self(), _SliderTransferCrewScript);
}

void TransferCrewControllerScript::SetRegionSenderData(RegionScript& sender) {
    Sender = sender;
    // The abort button is offered only when this region has orders to take back.
    ButtonAbortTransitionScript::SetActive(sender.Data().HasOrders());
}

void TransferCrewControllerScript::ResetTransferData() {
    Sender = target_ = nullptr;
    ButtonAbortTransitionScript::SetActive(false);
}

void TransferCrewControllerScript::AbortSendersOrders() {
    // Drops all of the sender's orders, transfers and attacks alike, whichever target they had.
    AbortTransitionsFrom(RegionsControllerScript::Regions, Sender->Index());
    Sender->Refresh();
    ButtonAbortTransitionScript::SetActive(false);
}

bool TransferCrewControllerScript::IsPrepareAttack() {
    return Sender->Data().Owner() != target_->Data().Owner();
}

void TransferCrewControllerScript::ActivateTransferWindow(RegionScript& target) {
    // Set before anything else, because IsPrepareAttack and the limits read it. Sender must be set
    // already.
    target_ = target;
    Trenches_Mines_Marks_PanelScript::ClosePanel_DeactInputCollider();
    AddMarkPanelScript::SomeRegionChoosed(nullptr);
    ShowKindOfOrder(TR->Child(0), IsPrepareAttack());
    CampainUIScript::OpenWindow(TR->Child(0));

    for (const Ref<SliderTransferCrewScript>& slider : _SliderTransferCrewScript) {
        // Worked out anew for each slider, because those filled before it have used up room. With
        // 10 human places and the other sliders at zero, a first kind with 6 free crews takes 6,
        // and a next one with 8 free is then held to 4.
        CalculateAndSetLimitValues();
        slider->SetSliderPositionAndTextByValue(TruncateToInt(slider->MaxTextValue));
    }
}

void TransferCrewControllerScript::TransferWindowClosed() {
    // Done while Sender is still needed and before the chosen region is reset.
    Sender->Refresh();
    CampainUIScript::ResetChoosedRegion();
    CampainUIScript::CloseWindow(TR->Child(0));
}

void TransferCrewControllerScript::SetExchangeData(CrewKind kind, int value) {
    // Holds this one kind only. The calls for the several kinds add up in the order rules.
    CrewCounts crews;
    crews[kind] = value;
    // Both functions take the same arguments, so only the choice between them depends on the
    // owners.
    const auto stage = IsPrepareAttack() ? StageAttack : StageTransfer;
    stage(RegionsControllerScript::Regions, Sender->Index(), target_->Index(), crews);
}

void TransferCrewControllerScript::CalculateAndSetLimitValues() {
    // Read once before any limit changes, so that all kinds are measured against the same choice.
    const CrewCounts chosen = ValuesOf(_SliderTransferCrewScript);
    for (const CrewKind kind : kCrewKinds)
        _SliderTransferCrewScript[kind]->ChangeMaxAvaliableValue(
            OrderLimit(Sender->Data(), target_->Data(), chosen, kind));
}

void TransferWindowOkButtonScript::Clicked() {
    // The orders must be staged before the window closes, since staging needs both regions and the
    // sender's refresh should show the result.
    Messenger<>::Broadcast(kConfirmed);
    TransferCrewControllerScript::TransferWindowClosed();
}

void BuildTransferWindow(Node& hud) {
    Node& root = hud.Add("TransferWindow");
    root.Attach<TransferCrewControllerScript>();
    RowsWindow window(root, CampainUITexts::TransferTitle, kCrewKinds.size(), 1.65f);
    for (const CrewKind kind : kCrewKinds)
        AddSliderBody(window.AddRow(kind), Priced::No).Attach<SliderTransferCrewScript>(kind);
    // Given the closing function directly, without the broadcast, so leaving this way stages
    // nothing.
    window.AddButtons<TransferWindowOkButtonScript>(TransferCrewControllerScript::TransferWindowClosed);
    window.Window.Add("Arrow", {-1.5f, window.ButtonsY})
        .SetLocalAngle(-90)
        .SetLocalScale(0.8f)
        .Attach<SpriteRenderer>();
}

}  // namespace parapet
