#include "app/battle_scene.hpp"

#include "battle/effects/blast_prefabs.hpp"
#include "battle/effects/hit_effects.hpp"
#include "battle/field/all.hpp"
#include "battle/field/rain.hpp"
#include "battle/field/scenery.hpp"
#include "battle/hud/hud_prefabs.hpp"
#include "battle/infantry/human_unit.hpp"
#include "battle/mines/mines.hpp"
#include "battle/opponent/opponent.hpp"
#include "battle/sound/sound_prefabs.hpp"
#include "battle/supports/support_prefabs.hpp"
#include "battle/tanks/tank_prefabs.hpp"
#include "battle/trenches/trench_buttons.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/units/draw_checker.hpp"
#include "battle/units/units_controller.hpp"
#include "battle/world.hpp"
#include "engine/graphics/camera.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/input/layers.hpp"
#include "foundation/ui/theme.hpp"

namespace parapet {
namespace {

// No blast, gas or other mine sets off a mine, and gas leaves tanks alone.
void SetWhatTouchesWhat() {
    constexpr LayerMask kMen = MaskOf(BattleLayers::LeftSide, BattleLayers::RightSide);
    constexpr LayerMask kMenAndTanks = kMen | MaskOf(BattleLayers::TankCollider);
    Physics::SetNoticed(BattleLayers::Mines, kMenAndTanks);
    Physics::SetNoticed(BattleLayers::Blasts, kMenAndTanks);
    Physics::SetNoticed(BattleLayers::Gas, kMen);
}

}  // namespace

void RegisterBattlePrefabs() {
    RegisterFieldPrefabs();
    RegisterTrenchPrefabs();
    RegisterInfantryPrefabs();
    RegisterTankPrefabs();
    RegisterMinePrefabs();
    RegisterHitEffectPrefabs();
    RegisterBlastPrefabs();
    RegisterSoundPrefabs();
    RegisterHudPrefabs();
}

// Each object relies on those before it: the field's geometry, the pools, the trenches, the mines' ranges.
void BuildBattleScene(Node& root) {
    SetWhatTouchesWhat();
    root.Add("Input").Attach<InputControllerScript>();
    AddAdvertServices(root);

    Node& battle = root.Add("ALL");
    battle.Attach<ALL>();
    BuildBattlefield(battle);
    EffectsPoolScript::Build(battle);
    BuildBattleSound(battle);
    TrenchesControllerScript::Build(battle);

    Node& camera = battle.Add("Main Camera And UI", {}, world::kCameraZ);
    camera.Attach<Camera>(world::kViewHalfHeight, ui::Ink);
    // On the layer of the controls, as on the map, so that all of the HUD can be told from the field.
    BuildBattleHud(camera.Add("UI", {}, world::kHudZ - world::kCameraZ).SetLayer(Layers::InputColliders));

    battle.Add("DrawChecker").Attach<DrawCheckerScript>();
    UnitsControllerScript::Build(battle);
    BuildSupports(battle);
    BuildMines(battle);
    BotScript::Build(battle);
    RainControllerScript::Build(battle);
}

}  // namespace parapet
