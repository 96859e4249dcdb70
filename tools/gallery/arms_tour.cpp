// Tanks, supports, rain and the pause menu.

#include "battle/hud/battle_camera.hpp"
#include "battle/supports/support_controller.hpp"
#include "battle/supports/support_prefabs.hpp"
#include "battle/tanks/tank.hpp"
#include "battle/units/units_controller.hpp"
#include "gallery/gallery.hpp"
#include "state/kind_art.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

// That side must have a tank already, since front() needs a list that is not empty.
TankScript& TankOf(Side side) {
    return *UnitsControllerScript::CrewsOf(side, CrewKind::Tank).GetAll<TankScript>().front();
}

// The middle of the screen at the given moments from now, side by side.
Image Strip(Driver& game, std::initializer_list<float> moments) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 590;
    Image strip(kWidth * static_cast<int>(moments.size()), kHeight);
    int x = 0;
    float now = 0;
    for (const float moment : moments) {
        // Moments count from the call but Wait takes a span, so the previous moment is subtracted:
        // 0.03, 0.12 and 0.25 give waits of 0.03, 0.09 and 0.13. The moments must therefore
        // ascend.
        game.Wait(moment - std::exchange(now, moment));
        const Image screen = game.Picture();
        // Takes the middle columns: on a screen 1280 wide they start at (1280 - 320) / 2 = 480.
        // The exchange yields the old x and moves it on, so the parts land at 0, 320, 640 and so
        // on.
        strip.Blend(screen.Part((screen.Width - kWidth) / 2, 0, kWidth, kHeight), std::exchange(x, x + kWidth),
                    0);
    }
    return strip;
}

void ShootDuel(Driver& game, Album& album, Country entente, const std::string& name) {
    constexpr CrewCounts kOneTank{0, 0, 0, 0, 0, 1};
    StartBattle(game, {.Player = entente, .Length = 4, .PlayerCrews = kOneTank, .EnemyCrews = kOneTank});
    UnitsControllerScript::AddCrewToScene(Side::Left, CrewKind::Tank);
    TankScript& left = TankOf(Side::Left);
    // Nothing here sends out the enemy's tank, so this depends on the battle itself to provide
    // one.
    TankScript& right = TankOf(Side::Right);
    // Looks at the point halfway between two tanks. Given the same tank twice, it centres on that
    // one.
    const auto watch = [&](const TankScript& one, const TankScript& other) {
        UIMoveCameraScript::SetCameraNewPosition_HoldCameraInsideBattlefieldBounds(
            (one.Self().Position().x + other.Self().Position().x) / 2);
    };

    game.Wait(24);
    for (const TankScript* tank : {&left, &right}) {
        watch(*tank, *tank);
        album.Shoot(name + (tank == &left ? "_whole" : "_german_whole"));
    }
    game.Wait(24);
    watch(left, right);
    // The extra tenth of a second is spent only if the cannon's flash came. Otherwise the picture
    // is taken at once, without it.
    if (game.WaitUntil([&] { return left.Self().Find("Carcas/Cannon/Bang").ActiveSelf(); }))
        game.Wait(0.1f);
    album.Shoot(name + "_duel");

    // One message with the full health as damage is enough to finish a tank, and both are hit
    // before any time passes, so they blow up together.
    for (const TankScript* tank : {&left, &right})
        DamageMessage::Broadcast(tank->MyGameObjID(), KillType::Mine, TankScript::kFullHealth);
    game.Wait(0.25f);
    album.Shoot(name + "_blown_up");
    game.Wait(3);
    album.Shoot(name + "_wrecked");
}

const Tour kTanks("tanks", Tour::EnglishOnly, [](Driver& game, Album& album) {
    ShootDuel(game, album, Country::Britian, "tanks_british");
    ShootDuel(game, album, Country::Russian, "tanks_russian");
});

const Tour kSupports("supports", Tour::EnglishOnly, [](Driver& game, Album& album) {
    for (const SupportKind kind : kSupportKinds) {
        const std::string name = "supports_" + ArtNameOf(kind);
        StartBattle(game,
                    {.Trenches = {0.1f}, .PlayerCrews = {4, 0, 0, 0, 0, 0}, .PlayerSupports = {2, 2, 2, 2}});
        game.Wait(16);
        // These four use up the 4 riflemen given in PlayerCrews.
        for (int crew = 0; crew < 4; ++crew)
            UnitsControllerScript::AddCrewToScene(Side::Left, CrewKind::Rifleman);
        game.Wait(9.5f);
        game.Tap(std::string(kSupportNames[kind]) + "Button");
        album.Shoot(name + "_aiming");

        // Changed after the aiming picture, which thus shows the usual accuracy, and before the
        // tap that calls the support in.
        BattleData::SupportSides[kind][Side::Left].AccuracyX /= 4;
        game.TapAt({640, 360});
        const Node& shell = SupportControllerScript::ShellsOf(Side::Left, kind).Child(0);
        // An active shell with a hidden body marks the burst, from which the strip's moments
        // count. If none is seen the strip is left out, but the last picture is still taken.
        if (game.WaitUntil([&] { return shell.ActiveSelf() && !shell.Find("Body").ActiveSelf(); }))
            album.Save(name + "_strip", Strip(game, {0.03f, 0.12f, 0.25f, 0.45f, 0.7f, 0.95f}));
        // The strip has already taken 0.95 seconds, so artillery is shown about 0.95 + 3.7 = 4.65
        // seconds after the burst.
        game.Wait(kind == SupportKind::Artillery ? 3.7f : kind == SupportKind::Gas ? 6 : 3.25f);
        album.Shoot(name);
    }
});

const Tour kPause("pause", Tour::AllLanguagesAndWide, [](Driver& game, Album& album) {
    constexpr CrewCounts kCrews{4, 2, 1, 1, 1, 1};
    StartBattle(game, {.Length = 3,
                       .Trenches = {0.2f},
                       .PlayerCrews = kCrews,
                       .EnemyCrews = kCrews,
                       .PlayerSupports = {3, 2, 0, 1},
                       .Mines = 50});
    // kCrews has no zero, so there is a crew in reserve for each kind.
    for (const CrewKind kind : kCrewKinds)
        UnitsControllerScript::AddCrewToScene(Side::Left, kind);
    game.Wait(16);
    game.Tap("PauseButton");
    game.Tap("EnableRain");
    album.Shoot("pause_menu");
    game.Tap("PauseMenu/Quit");
    album.Shoot("pause_quit");
    // Answering No keeps the battle, which has to go on for the rain switched on above to be
    // shown.
    game.Tap("WindowQuitBattle/No");
    game.Tap("PauseMenu/Continue");
    game.Wait(4);
    album.Shoot("pause_rain");
});

}  // namespace
}  // namespace parapet
