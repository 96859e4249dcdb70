/*
 * Builds a trench with the controls above it and handles their clicks. The trench button opens the
 * panel and tells the other trenches to close theirs; in the panel, slot buttons send crews out,
 * the lock flips the trench's flag and the cross is there for closing. The scripts share no
 * pointers: they climb to the "Controls" node and find the button and the panel by name. Crews and
 * locks are kept by TrenchesControllerScript, to which clicks are passed with the trench's index.
 */
#include "battle/trenches/trench_buttons.hpp"

#include "battle/infantry/figure/uniform.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/world.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"
#include "foundation/ui/kit.hpp"
#include "foundation/widgets/value_display.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

// The controls hang above the horizon, clear of the men.
constexpr float kControlsHeight = 6.3f;
constexpr float kControlPitch = 1.45f;
constexpr float kOpenShackleAngle = 30;

Node& AddControl(Node& parent, std::string name, float column, std::string_view sprite) {
    Node& control = parent.Add(std::move(name), {column * kControlPitch, 0});
    control.Attach<Collider>(Shape::Box(control.Attach<SpriteRenderer>(sprite).Size()));
    return control;
}

void BuildSlots(Node& slots) {
    // Sockets are kept apart from the slots for two reasons: an empty socket stays visible while
    // its slot is hidden, and a slot's place among its siblings remains its slot number.
    Node& sockets = slots.Parent().Find("Sockets");
    for (int index = 0; index < TrenchesControllerScript::TrenchCapacity; ++index) {
        // Slot 0 goes to column -1, between the lock at -2 and the cross at 2. That leaves room
        // for three; a slot with index 3 would land on the cross.
        const auto column = static_cast<float>(index - 1);
        sockets.Add("Socket", {column * kControlPitch, 0}).Attach<SpriteRenderer>("hud/trench_slot");
        Node& slot = AddControl(slots, "Slot" + ToText(index), column, "hud/trench_button").SetActive(false);
        slot.Add("Icon", {-0.08f, 0}).SetLocalScale(0.54f).Attach<SpriteRenderer>();
        // The men left in the slot's crew (CrewsButtonsUnitsCountTexts), which SetUnitsCount writes.
        ui::Caption(slot.Add("Text"), {0.33f, -0.24f}, {}, ui::Number.Outlined(ui::Ink));
        slot.Attach<SendCrewTrenchButtonScript>();
    }
}

void BuildPanel(Node& panel) {
    // Five columns of 1.45 and a margin of 0.4 make the panel 7.65 wide.
    ui::Panel(panel.SetActive(false), {5 * kControlPitch + 0.4f, 1.8f}, ui::PanelStyle::Dark);
    // This must come before BuildSlots, which finds the node by name.
    panel.Add("Sockets");
    BuildSlots(panel.Add("Slots"));

    Node& lock = AddControl(panel, "Lock", -2, "hud/trench_button");
    lock.Add("Shackle", {-0.175f, 0.02f}).Attach<SpriteRenderer>("hud/lock_shackle");
    lock.Add("Body", {0, -0.17f}).Attach<SpriteRenderer>("hud/lock_body");
    lock.Attach<LockTrenchButtonScript>();

    Node& close = AddControl(panel, "Close", 2, "hud/trench_button");
    ui::Icon(close.Add("Icon"), {}, "ui/glyph/close", 0.75f, ui::Ink);
    close.Attach<TrenchButtonCloseScript>();
}

void BuildTrench(Node& root) {
    root.Attach<SpriteRenderer>("field/trench");
    // A child's depth is relative to its parent, so the trench's own z is taken off the depth
    // wanted for the controls.
    const float depth = world::kTrenchControlsZ - TrenchesControllerScript::TrenchesGenerationPosZ;
    Node& controls =
        root.Add("Controls", {0, kControlsHeight}, depth).SetActive(false).SetLayer(Layers::InputColliders);
    Node& button = AddControl(controls, "TrenchButton", 0, "hud/trench_button");
    ui::Icon(button.Add("Icon"), {}, "icons/trench", 1);
    button.Attach<TrenchButtonScript>();
    BuildPanel(controls.Add("Panel"));
}

}  // namespace

// The calling script must sit somewhere below a node named "Controls", for the climb has no other
// end.
Node& TrenchControlScript::Controls() const {
    Node* node = &Self();
    while (node->Name() != "Controls")
        node = &node->Parent();
    return *node;
}

void TrenchControlScript::ShowPanel(bool isOpen) const {
    Controls().Find("TrenchButton").SetActive(!isOpen);
    Controls().Find("Panel").SetActive(isOpen);
}

void TrenchControlScript::MouseDown() {
    Consume();
    ButtonScript::MouseDown();
}

void TrenchButtonScript::OnCreate() {
    // Listening starts at creation and does not depend on the button being shown, because
    // ShowPanel hides this node while its panel is open, which is just when the message matters.
    Messenger<int>::AddListener(GameEvent::CLOSE_OTHER_TRENCH_PANELS, this,
                                &TrenchButtonScript::ClosePanelIfChoosenAnotherTrenchPanel);
}

void TrenchButtonScript::Clicked() {
    ShowPanel(true);
    // The message carries this button's own id, so its panel stays open while the others close. A
    // lone trench has no others to tell, hence the mode that allows for no listener.
    Messenger<int>::Broadcast(GameEvent::CLOSE_OTHER_TRENCH_PANELS, Self().ObjectId(),
                              MessengerMode::DONT_REQUIRE_LISTENER);
}

void TrenchButtonScript::ClosePanelIfChoosenAnotherTrenchPanel(int pressedID) {
    if (pressedID != Self().ObjectId())
        ShowPanel(false);
}

void SendCrewTrenchButtonScript::Show(CrewKind kind, int unitsCount, int startUnitsCount) {
    Self().SetActive(true).Find("Icon").Get<SpriteRenderer>().SetSprite(
        CrewIcon(BattleData::PlayerCountry, kind));
    SetUnitsCount(unitsCount, startUnitsCount);
}

void SendCrewTrenchButtonScript::SetUnitsCount(int unitsCount, int startUnitsCount) {
    unitsCount_ = unitsCount;
    Caption()
        .SetText(ToText(unitsCount))
        .SetColor(ChangeColorFromGreenToRedScript::ChangeColor(0, startUnitsCount, unitsCount));
}

void SendCrewTrenchButtonScript::Clicked() {
    // The sibling index serves as the slot number, so nothing but slots, in their order, may be
    // added under "Slots".
    TrenchesControllerScript::SendCrew(TrenchIndex(), Self().SiblingIndex());
}

void LockTrenchButtonScript::OnEnable() {
    ButtonScript::OnEnable();
    // The lock flag lives outside the button and may have changed while the panel was hidden, so
    // the shackle is set anew whenever the button is enabled.
    SetSprite();
}

void LockTrenchButtonScript::Clicked() {
    // The index is checked by at(), which throws if it lies outside the list.
    TrenchesControllerScript::isLocked.at(TrenchIndex()).flip();
    SetSprite();
}

void LockTrenchButtonScript::SetSprite() {
    Self().Find("Shackle").SetLocalAngle(
        TrenchesControllerScript::isLocked.at(TrenchIndex()) ? 0 : kOpenShackleAngle);
}

void RegisterTrenchPrefabs() {
    Prefabs::Register(std::string(TrenchesControllerScript::kPrefab), BuildTrench);
}

}  // namespace parapet
