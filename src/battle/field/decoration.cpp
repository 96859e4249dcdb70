/*
 * Strews old craters over the field and marks both goals with wire and burnt ground. It reads the
 * area and goals that ALL::OnCreate works out and the number of trenches, so it runs in OnStart,
 * when those are known. The pieces go under the container nodes that BuildBattlefield adds, which
 * are found by name.
 */
#include "battle/field/decoration.hpp"

#include "battle/field/all.hpp"
#include "battle/field/field_paths.hpp"
#include "battle/trenches/trenches.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/random.hpp"
#include "engine/scene/prefabs.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

// One number serves as height and depth, so the wire is sorted by where it stands on the ground.
constexpr float kWireYAndZ = 4.7f;
constexpr float kGoalGroundY = -0.5f;

// On the ground, and under the trenches.
float DecalDepth() {
    return ALL::GameplayArea[1].y + 0.01f;
}

}  // namespace

void BattlefieldControllerScript::OnStart() {
    ScatterCraters();
    MarkGoals();
}

// One in each equal stretch of the field, near its middle.
void BattlefieldControllerScript::ScatterCraters() {
    const auto& [low, high] = ALL::GameplayArea;
    // Three trenches on a field of seven parts give 3 + 7 / 2 = 6 craters, as the half is rounded
    // down.
    const int count = TrenchesControllerScript::Count() + BattleData::FieldLengthAsNumberOfFieldPrefabs / 2;
    for (int index = 0; index < count; ++index) {
        Node& crater = Prefabs::Make(field_paths::kOldCrater, &Self().Find("Funnel3dPrefabs"));
        const float halfHeight = crater.Get<SpriteRenderer>().Size().y / 2;
        // The shift of up to 0.2 keeps neighbours at least 0.6 of a stretch apart. With six
        // craters the first lies between 0.05 and 0.117 of the field's length.
        const float x = Lerp(low.x, high.x, (index + 0.5f + Random::Range(-0.2f, 0.2f)) / count);
        crater.SetPosition(Vec3{x, Random::Range(low.y + halfHeight, high.y - halfHeight), DecalDepth()});

        const float mirror = Random::Range(0, 2) == 0 ? -1 : 1;
        crater.SetLocalScale({mirror * Random::Range(0.8f, 1.2f), Random::Range(0.8f, 1.2f)});
    }
}

void BattlefieldControllerScript::MarkGoals() {
    for (Side end : kSides) {
        const float x = ALL::VictoryPointsX[IndexOf(end)];
        Prefabs::Make(field_paths::kBarbWire, &Self().Find("BarbWirePrefabs"), Vec3{x, kWireYAndZ, kWireYAndZ});
        // Both goals use one picture, and the end's direction as the x scale sets which way it
        // faces.
        Prefabs::Make(field_paths::kGoalGround, &Self().Find("VictoryPointsBlackGrounds"),
                      Vec3{x, kGoalGroundY, DecalDepth()})
            .SetLocalScale({Direction(end), 1});
    }
}

}  // namespace parapet
