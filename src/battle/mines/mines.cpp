/*
 * Lays mines in the gaps between trenches and turns the first valid contact with one into a blast.
 * MinesControllerScript loads pools and clips when created, works out the minable ranges when it
 * starts, and then lays the mines as its children. Each mine carries a trigger and an inactive
 * child; MineScript switches the child on, and MineBangScript then shows the effects, deals damage
 * for two steps and destroys the whole mine. The ranges, pool indexes and clips are static, so the
 * blasts and the computer's side read them without holding the controller.
 */
#include "battle/mines/mines.hpp"

#include "battle/effects/debris.hpp"
#include "battle/effects/sparks.hpp"
#include "battle/field/all.hpp"
#include "battle/hooks.hpp"
#include "battle/sound/audio_controller.hpp"
#include "battle/tanks/tank.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/units/damage.hpp"
#include "battle/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/prefabs.hpp"
#include "state/attrition_records.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

constexpr float kMinesIndentFromCenterOfTrenches = 2;

// The side whose statistics the mines have.
Side MineLayingSide() {
    // In an attrition battle only the player buys mines, and he pays for their upgrades.
    if (BattleData::BattleMode == BattleData::BattleModes::Atriction)
        return BattleData::PlayerSide();
    // Outside attrition the mines belong to whichever side defends, so their damage comes from
    // that side's data.
    return BattleData::AttackersAndDefendersIndexes[Side::Left] == BattleRole::Defenders ? Side::Left
                                                                                         : Side::Right;
}

void BuildMine(Node& root) {
    // A mine is buried, so it has no picture.
    root.SetLayer(BattleLayers::Mines).Attach<Collider>(Shape::Box(world::kMineSize), Collider::Trigger);
    root.Attach<MineScript>();
    // The child is made inactive before its script is attached, so its OnEnable waits until
    // MineScript finds it by this name and activates it.
    Node& blast = root.Add("Bang").SetActive(false).SetLayer(BattleLayers::Blasts);
    blast.Attach<Collider>(Shape::Oval(world::kMineBlastSize), Collider::Trigger);
    blast.Attach<MineBangScript>();
}

}  // namespace

std::vector<Between> MinableRanges(float left, float right, std::span<const float> trenches) {
    std::vector<Between> ranges;
    // `left` moves past each trench in turn, so the trenches must come in ascending order. A field
    // from 0 to 100 with trenches at 30 and 60 gives 0 to 28, 32 to 58 and 62 to 100.
    for (const float trench : trenches) {
        ranges.push_back({left, trench - kMinesIndentFromCenterOfTrenches});
        left = trench + kMinesIndentFromCenterOfTrenches;
    }
    ranges.push_back({left, right});
    return ranges;
}

void MinesControllerScript::OnCreate() {
    TR = Self();
    for (int index = 0; index < std::ssize(BangAudioClip); ++index)
        BangAudioClip[index] = AudioClip::Load("Sounds/Mine" + ToText(index));

    constexpr int kMinesPerExtraEffect = 20;
    const int parts = BattleData::FieldLengthAsNumberOfFieldPrefabs;
    // Both divisions drop the remainder: 100 mines on 2 field prefabs give 100 / 20 / 2 = 2 extra,
    // so the smoke and funnel pools ask for 4 and each clod pool for 3. The zero check keeps a
    // field without prefabs from dividing by zero.
    const int extra = parts == 0 ? 0 : BattleData::NumberOfMinesBeforeBattle / kMinesPerExtraEffect / parts;
    MineSmokeBang = LoadEffectsToPool("Prefabs/GamePrefabs/Effects/MineSmokeBang", "MineSmokeBang", extra + 2);
    FunnelsIndex = LoadEffectsToPool("Prefabs/GamePrefabs/Support/Funnel0", "Funnels0", extra + 2);
    for (int index = 0; index < std::ssize(SingleDirtsIndexes); ++index) {
        const std::string name = "SingleDirt" + ToText(index);
        SingleDirtsIndexes[index] =
            LoadEffectsToPool("Prefabs/GamePrefabs/Effects/SingleDirts/" + name, name, extra + 1);
    }
    HaloIndex = LoadEffectsToPool("Prefabs/GamePrefabs/Effects/Halo", "Halo", 3);
}

void MinesControllerScript::OnStart() {
    // The trench positions must be filled in by now, because the ranges are worked out once here
    // and then reused for laying, buying and density.
    XboundsAvaliableForGeneration = MinableRanges(ALL::EdgeOf(Side::Left), ALL::EdgeOf(Side::Right),
                                                  TrenchesControllerScript::TrenchesPositionsX);
    GenerateMinesField(BattleData::NumberOfMinesBeforeBattle);
}

void MinesControllerScript::GenerateMinesField(int numberOfMinesForAdding) {
    // There is at least one range once OnStart has run, even with no trenches, so the divisor is
    // not zero. Ten mines over three ranges give 3 each.
    const int perRange = numberOfMinesForAdding / static_cast<int>(XboundsAvaliableForGeneration.size());
    for (const Between& range : XboundsAvaliableForGeneration) {
        for (int count = 0; count < perRange; ++count)
            LayMine(range);
    }
}

void MinesControllerScript::FOR_ATRICTION_MODE_AddMine(Side side) {
    AtrictionDataForSave& record = AtrictionModeData::_DataForSave[side];
    const int cost = record.Upgrades._Mines.Cost;
    // Money equal to the cost is enough; with less, nothing is counted, paid or laid.
    if (record.Money < cost)
        return;
    AttritionHooks::PlusProducedMinesCount(side, 1);
    record.PlusMoney(-cost, side == BattleData::PlayerSide());
    const auto& ranges = XboundsAvaliableForGeneration;
    LayMine(ranges[Random::Range(0, static_cast<int>(ranges.size()))]);
}

// With ranges of 28, 26 and 38 the width is 92, so 200 mines of which 16 have gone off give 184 /
// 92 = 2. It needs the ranges from OnStart.
float MinesControllerScript::Density() {
    float width = 0;
    for (const Between& range : XboundsAvaliableForGeneration)
        width += range.To - range.From;
    return static_cast<float>(BattleData::NumberOfMinesBeforeBattle - BattleData::DetonatedNumberOfMines) /
           width;
}

void MinesControllerScript::LayMine(Between range) {
    // Where the men's feet fall, and as far again below as lets the lowest tank lanes be mined too.
    const Between band{ALL::HumanUnitsAvaliableAreaY[0] - 2 * world::kManPivotHeight,
                       ALL::HumanUnitsAvaliableAreaY[1] - world::kManPivotHeight};
    // The tiny z offset puts the mine just behind the field; the crater later uses the same offset
    // with the opposite sign to lie just in front.
    Prefabs::Make(kMinePrefab, TR.Get(),
                  Vec3{range.Draw(), band.Draw(), ALL::FieldTR->Position().z + 0.00001f});
}

// The flag is tested first and set once, so several colliders touching the mine cause one blast
// and one count.
void MineScript::OnTriggerEnter(Collider& other) {
    if (isMineBanged_)
        return;
    if (const TankScript* tank = TankScript::OwnerOf(other)) {
        const Between lane = tank->Lane();
        const float y = Self().Position().y;
        // A tank outside the lane leaves the mine armed for whoever comes next. Both ends of the
        // lane count as inside.
        if (y < lane.From || y > lane.To)
            return;
        RockingMessage::Broadcast(other.Self().Parent().ObjectId());
    }
    isMineBanged_ = true;
    Self().Get<Collider>().SetEnabled(false);
    // Activating the child is what runs MineBangScript::OnEnable. The count raised after it lowers
    // Density, which can end the computer's holding back.
    Self().Find("Bang").SetActive(true);
    BattleData::ChangeDetonatedNumberOfMines(1);
}

void MineBangScript::OnEnable() {
    using Mines = MinesControllerScript;
    const Vec3 mine = Self().Position();
    // The mine lies behind the ground; what it throws up stands on it.
    const Vec3 surface{mine.x, mine.y, mine.y};
    ScatterSplinter(surface);
    ScatterSplinter(surface);
    EffectsPoolScript::AddObjectToScene(Mines::MineSmokeBang, surface + Vec3{0, 0.1f, 0}, 0);
    const Vec3 crater{mine.x, mine.y, ALL::FieldTR->Position().z - 0.00001f};
    EffectsPoolScript::AddObjectToScene(Mines::FunnelsIndex, crater, 0).SetLocalScale(0.5f);
    SingleDirtScript::ThrowHandful(mine, {2, 6}, 10);
    // Must priority makes a new source when the pool is empty, but a clip already sounding twice
    // is still skipped.
    AudioControllerScript::AddNewAudioSourceToScene(mine, AnyClipOf(Mines::BangAudioClip), SoundPriority::Must,
                                                    1, 2, 50);
    ShowEffect(Mines::HaloIndex, InFrontOf(surface, -0.0001f), 0, HaloSetup{0.1f, {3, 3}});
    StartRoutine(EndBlast());
}

// The trigger stays on for two steps so that overlaps can be reported, and is then switched off.
// Destroying the parent takes this node with it, so nothing may follow.
Routine MineBangScript::EndBlast() {
    co_await NextStep{};
    co_await NextStep{};
    Self().Get<Collider>().SetEnabled(false);
    Self().Parent().Destroy();
}

// The damage is looked up at each hit, so a change to it also applies to mines already in the
// ground.
void MineBangScript::OnTriggerEnter(Collider& other) {
    SendDamage(other, KillType::Mine, BattleData::MinesSides[MineLayingSide()].Damage);
}

void RegisterMinePrefabs() {
    // This must happen before the first mine is laid, since LayMine makes mines by this name.
    Prefabs::Register(std::string(MinesControllerScript::kMinePrefab), BuildMine);
}

void BuildMines(Node& root) {
    root.Add("MinesController").Attach<MinesControllerScript>();
}

}  // namespace parapet
