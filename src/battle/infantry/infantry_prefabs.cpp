/*
 * Registers, for each country and kind of infantry, how to build a crew and a fallen figure, and
 * besides these the grenade's burst. A crew's builder fills it with men before its script goes on,
 * and each man gets his figure, the script for his kind and a footprint at his feet. Men, their
 * grenades and the burst's collider start switched off.
 */
#include "battle/effects/blast_animation.hpp"
#include "battle/effects/blast_prefabs.hpp"
#include "battle/infantry/assault.hpp"
#include "battle/infantry/doll.hpp"
#include "battle/infantry/grenade.hpp"
#include "battle/infantry/human_crew.hpp"
#include "battle/world.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/prefabs.hpp"

namespace parapet {
namespace {

void FaceTheEnemy(Node& figure, Country country) {
    figure.SetLocalScale({Direction(SideOf(country)), 1});
}

void BuildMan(Node& man, Country country, CrewKind kind) {
    // Hidden until the crew's routine places him and switches him on.
    FaceTheEnemy(man.SetActive(false), country);
    man.Attach<SoldierFigure>(country, kind);
    if (kind == CrewKind::Assault) {
        Node& grenade = man.Add("Grenade").SetActive(false);
        grenade.Attach<SpriteRenderer>("soldiers/grenade");
        grenade.Attach<GrenadeScript>();
        man.Attach<AssaultScript>();
    } else if (kind == CrewKind::Officer) {
        man.Attach<OfficerScript>();
    } else {
        man.Attach<HumanUnitScript>(kind);
    }
    // The man's script finds this child by its name, and the child's script sends damage to its
    // parent, so it must keep both the name and its place directly under the man.
    Node& footprint = man.Add("GetDamageCollider", {0, -world::kManPivotHeight});
    footprint.Attach<Collider>(Shape::Box(world::kManFootprint));
    footprint.Attach<GetDamageColliderScript>();
}

void BuildCrew(Node& crew, Country country, CrewKind kind) {
    // Tops up to the number for the kind, for instance 4 riflemen; the crew takes its starting
    // strength from its child count when it is enabled.
    while (crew.ChildCount() < kInfantry[kind].MenInCrew)
        BuildMan(crew.Add(std::string(NameOf(kind))), country, kind);
    crew.Attach<HumanCrewScript>(kind);
}

void BuildDoll(Node& doll, Country country, CrewKind kind) {
    FaceTheEnemy(doll, country);
    Node& puddle = doll.Add("Puddle", {}, 0.00001f).SetActive(false);
    puddle.Attach<SpriteRenderer>("soldiers/blood_pool");
    puddle.Attach<PuddleOfBloodScript>();
    SoldierFigure& figure = doll.Attach<SoldierFigure>(country, kind);
    // An officer's figure keeps his pistol (OfficerDollScript); the other kinds drop their weapons.
    figure.IsArmed = kind == CrewKind::Officer;
    figure.CastsShadow = false;
    doll.Attach<DollScript>();
}

void BuildGrenadeBang(Node& root) {
    root.SetLayer(BattleLayers::Blasts);
    root.Attach<Collider>(Shape::Oval(world::kGrenadeBlastSize), Collider::Trigger).SetEnabled(false);
    AddBlastAnimation(root, BlastClip::Load("Animations/GrenadeBang"));
    root.Attach<GrenadeBangScript>();
}

}  // namespace

void RegisterInfantryPrefabs() {
    for (const Country country : kCountries) {
        for (const CrewKind kind : kInfantryKinds) {
            // Captured by value, since a builder may run after the loops have ended.
            Prefabs::Register(CrewScript::PathFor(country, kind),
                              [=](Node& root) { BuildCrew(root, country, kind); });
            Prefabs::Register(DollScript::PathFor(country, kind),
                              [=](Node& root) { BuildDoll(root, country, kind); });
        }
    }
    Prefabs::Register(GrenadeBangScript::kPath, BuildGrenadeBang);
}

}  // namespace parapet
