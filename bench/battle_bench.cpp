#include <benchmark/benchmark.h>

#include "battle/field/all.hpp"
#include "battle/field/rain.hpp"
#include "battle/supports/support_controller.hpp"
#include "battle/units/units_controller.hpp"
#include "engine/engine.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

// Crews of every kind in turn, until the side has so many men between the two xs.
void Muster(Side side, int men, float fromX, float toX) {
    for (std::size_t crew = 0; UnitsControllerScript::GetNumberOfAllHumanUnits(side) < men; ++crew)
        Deploy(side, kInfantryKinds[crew % kInfantryKinds.size()], fromX, toX);
}

// One physics step of two columns that march into each other over 2000 mines. The target, for the median of the
// eight repetitions, is 1 ms at 1600 men a side, and at most 5 times the step at 400. Whole frames run between
// the timed steps, so that the dead and the effects move on.
void BattleStep(benchmark::State& state) {
    constexpr float kMenPerUnitOfColumn = 3;
    const int men = static_cast<int>(state.range(0));
    Driver game;
    StartBattle(game, {.Length = 80, .Trenches = {0.1f, 0.3f, 0.45f, 0.55f, 0.7f, 0.9f}, .Mines = 2000});
    // The mines go off but do no harm: otherwise half of the men would be dead before they were timed.
    for (Side side : kSides)
        BattleData::MinesSides[side].Damage = 0;
    const float middle = (ALL::EdgeOf(Side::Left) + ALL::EdgeOf(Side::Right)) / 2;
    for (Side side : kSides)
        Muster(side, men, middle - Direction(side) * 6,
               middle - Direction(side) * (6 + men / kMenPerUnitOfColumn));
    game.Wait(3);

    for (auto _ : state) {
        Engine::Step();
        state.PauseTiming();
        game.Frames();
        state.ResumeTiming();
    }
    state.counters["men left"] = static_cast<double>(MenOf(Side::Left).size() + MenOf(Side::Right).size());
}
BENCHMARK(BattleStep)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Iterations(300)
    ->Repetitions(8)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// A whole frame, drawn to the last pixel, with 100 men and two tanks a side in view and firing, under a mortar
// and an artillery barrage, in gas and rain. The target is 14 ms.
void BattleFrame(benchmark::State& state) {
    Driver game;
    StartBattle(game, {.PlayerSupports = {1, 1, 0, 1}});
    BlindEveryone();
    Muster(Side::Left, 100, -9, -4);
    Muster(Side::Right, 100, 4, 9);
    for (Side side : {Side::Left, Side::Left, Side::Right, Side::Right}) {
        BattleData::TankSides[side].CannonDamage = BattleData::AssaultSides[side].GrenadeDamage = 0;
        SendIn(side, CrewKind::Tank).Child(0).SetX(-12.f * Direction(side));
    }
    RainControllerScript::EnableRain(true);
    // Between the two armies, and with harmless gas, cannon and grenades, so that most men live to be drawn.
    BattleData::SupportSides[SupportKind::Gas][Side::Left].Damage = 0;
    for (SupportKind kind : {SupportKind::Mortar, SupportKind::Artillery, SupportKind::Gas}) {
        BattleData::SupportSides[kind][Side::Left].AccuracyX = 3;
        SupportControllerScript::Launch(Side::Left, kind, {});
    }
    game.Wait(8);
    game.DrawnFrame();

    for (auto _ : state)
        game.DrawnFrame();
    state.counters["men left"] = static_cast<double>(MenOf(Side::Left).size() + MenOf(Side::Right).size());
}
BENCHMARK(BattleFrame)->Iterations(240)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parapet
