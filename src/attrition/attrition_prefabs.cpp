/*
 * Ties template paths of the endless battle to functions that fill a root node with plates, icons,
 * labels and the script that drives them. Register only stores these builders; one runs when its
 * template is made, so registration has to come first. The two readouts share one layout, while
 * the intro window and the upgrade menu supply their own builders.
 */
#include "attrition/attrition_prefabs.hpp"

#include "attrition/attrition_controller.hpp"
#include "attrition/attrition_hud.hpp"
#include "attrition/intro_window.hpp"
#include "attrition/upgrades/battle_upgrade_menu.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/ui/kit.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

// Prices are in gold, to tell them from the counts of other battles.
constexpr TextStyle kPrice = ui::Number.In(ui::Gold);

void BuildReadout(Node& root, Vec2 centre, float width, std::string_view icon, const TextStyle& style) {
    constexpr float kIconRoom = 1.3f;
    ui::Panel(root.Add("Plate", centre), {width, 1.5f}, ui::PanelStyle::Dark);
    ui::Icon(root.Add("Icon"), centre + Vec2{0.8f - width / 2, 0}, icon, 1);
    ui::Caption(root.Add("Text"), centre + Vec2{kIconRoom / 2 - 0.1f, 0}, {width - kIconRoom - 0.3f, 1.2f},
                style.Sized(0.9f));
}

void BuildMoneyText(Node& root) {
    BuildReadout(root, {-0.6f, 0}, 4.2f, "icons/money", kPrice);
    root.Attach<AtrictionModeMoneyTextScript>();
}

void BuildBotLevelText(Node& root) {
    BuildReadout(root, {0.9f, 0}, 2.9f, "hud/enemy_level", ui::Number.In(Color::Hex(0xf07a66)));
    root.Attach<AtrictionModeBotLevelTextScript>();
}

// The cast from CrewKind to Subject needs the crews to have the same values in both enums.
// DressControlButton has to run before the lookup of "UnlockedStateObjects/Text", which is
// recoloured to mark a price in gold. The locked look is added hidden, so a new button starts out
// as unlocked.
void BuildCrewButton(Node& button, CrewKind kind) {
    const Sprite icon = Sprite::Load(SubjectIcon(static_cast<Subject>(kind), BattleData::PlayerCountry));
    DressControlButton(button, icon, ui::Brass);
    button.Find("UnlockedStateObjects/Text").Get<Label>().SetColor(kPrice.Ink);
    DressLockedControlButton(button.Add("LockedStateObjects").SetActive(false), icon);
    button.Attach<AtrictionBehaviourCrewButtonScript>(kind);
}

void BuildAddMineButton(Node& button) {
    button.SetLayer(Layers::InputColliders);
    ui::Button<AtrictionModeAddMineButtonScript>(button, {}, {.Size = {3, 1.6f}, .Face = ui::Face::Paper})
        .Caption()
        .SetBox({1.1f, 1.2f})
        .Self()
        .SetLocalPosition(Vec2{0.72f, 0});
    ui::Icon(button.Add("Icon"), {-0.6f, 0}, "icons/mine", 1.25f);
}

}  // namespace

std::string AttritionPrefabs::CrewButton(CrewKind kind) {
    return "Prefabs/GamePrefabs/ATRICTION_MODE/ControlPanel/Crews/Atriction" + std::string(NameOf(kind)) +
           "CrewButton";
}

void AttritionPrefabs::Register() {
    Prefabs::Register(AtrictionModeControllerScript::kTemplate,
                      [](Node& root) { root.Attach<AtrictionModeControllerScript>(); });
    Prefabs::Register(AtrictionModeWindowIntroScript::kTemplate, AtrictionModeWindowIntroScript::Build);
    Prefabs::Register(MoneyText, BuildMoneyText);
    Prefabs::Register(BotLevelText, BuildBotLevelText);
    Prefabs::Register(AddMineButton, BuildAddMineButton);
    Prefabs::Register(SupportPrice, [](Node& root) { root.Attach<Label>(kPrice.Sized(0.56f)); });
    // The builder runs long after this loop has ended, so it captures the kind by value.
    for (const CrewKind kind : kCrewKinds)
        Prefabs::Register(CrewButton(kind), [kind](Node& root) { BuildCrewButton(root, kind); });
    RegisterBattleUpgradeMenuPrefabs();
}

}  // namespace parapet
