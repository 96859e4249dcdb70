/*
 * Stages an attack between two manned trenches and photographs it for several pairs of countries.
 * StageAttack sends the crews in waves and tries to stop just after a grenade bursts, so a tour
 * can shoot as soon as it returns. The results tour instead lets the battle run on and then
 * declares its end by hand.
 */
#include <algorithm>

#include "battle/field/all.hpp"
#include "battle/infantry/grenade.hpp"
#include "battle/trenches/trenches.hpp"
#include "gallery/gallery.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

constexpr CrewCounts kReserve{12, 4, 2, 0, 1, 1};

// Both trenches manned, and an attack across the ground between them.
void StageAttack(Driver& game, Country player, Country enemy) {
    StartBattle(
        game,
        {.Player = player, .Enemy = enemy, .Length = 4, .Trenches = {0.34f, 0.66f}, .PlayerCrews = kReserve});
    // Relies on StartBattle getting two trenches, the left side's first.
    const auto trenchOf = [](Side side) { return TrenchesControllerScript::TrenchesPositionsX[IndexOf(side)]; };
    const auto deploy = [&](Side side, CrewKind kind, float nearest, float furthest) {
        // Distances run against the side's own direction, so the same numbers place both sides as
        // mirror images.
        Deploy(side, kind, trenchOf(side) - Direction(side) * nearest,
               trenchOf(side) - Direction(side) * furthest);
    };
    LookAt((trenchOf(Side::Left) + trenchOf(Side::Right)) / 2);

    for (Side side : kSides) {
        for (CrewKind kind : {CrewKind::Rifleman, CrewKind::Machinegun, CrewKind::Officer})
            deploy(side, kind, 3, 4);
    }
    game.Wait(5);
    for (Side side : kSides) {
        // Rifleman stands twice to send two crews. Assault crews keep within 3 to 4 of the trench,
        // while the others spread from 3 to 9.
        for (CrewKind kind : {CrewKind::Assault, CrewKind::Rifleman, CrewKind::Rifleman, CrewKind::Machinegun})
            deploy(side, kind, 3, kind == CrewKind::Assault ? 4 : 9);
    }
    game.Wait(9);
    for (Side side : kSides) {
        deploy(side, CrewKind::Sniper, 3, 5);
        deploy(side, CrewKind::Rifleman, 7, 12);
    }
    const auto isBursting = [] {
        return std::ranges::any_of(Scenes::Root().GetAll<GrenadeBangScript>(), &Script::Live);
    };
    // The short wait lets the burst grow before the picture. If no grenade bursts in time, the
    // attack is shown without one.
    if (game.WaitUntil(isBursting, 5))
        game.Wait(0.15f);
}

const Tour kWestFront("battle_west", Tour::EnglishOnly, [](Driver& game, Album& album) {
    StageAttack(game, Country::Britian, Country::German);
    album.Shoot("battle_west");
    game.Tap("TrenchButton");
    game.Tap("RiflemanButton");
    game.Wait(0.8f);
    album.Shoot("battle_trench_panel");
});

const Tour kEastFront("battle_east", Tour::EnglishOnly, [](Driver& game, Album& album) {
    StageAttack(game, Country::German, Country::Russian);
    album.Shoot("battle_east");
});

const Tour kResults("battle_results", Tour::AllLanguagesAndWide, [](Driver& game, Album& album) {
    StageAttack(game, Country::Russian, Country::German);
    game.Wait(20);
    ALL::BattleEnded(Country::German, 0);
    game.Wait(6);
    album.Shoot("battle_results");
});

}  // namespace
}  // namespace parapet
