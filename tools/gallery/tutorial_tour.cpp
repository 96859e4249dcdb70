/*
 * Plays the tutorials from start to end and pictures each new instruction. Every tour here makes a
 * Pupil, starts the game, opens one tutorial for a front and a side, and hands over to
 * ShootEveryStep. That sets a hook on the pupil and then lets it play on to the finish.
 */
#include <fmt/format.h>

#include <utility>

#include "gallery/gallery.hpp"
#include "support/pupil.hpp"

namespace parapet {
namespace {

// One picture each time that the message or its target changes.
void ShootEveryStep(Pupil& pupil, Album& album, const std::string& name) {
    int step = 0;
    // The made-up message differs from a real one, so the first step is pictured too.
    std::pair<std::string, const Node*> shown{"none yet", nullptr};
    // The hook refers to locals of this function, so it must not be called once Finish has
    // returned and they are gone.
    pupil.BeforeEachAct = [&] {
        const decltype(shown) now{pupil.Message(), pupil.Target()};
        // The exchange stores the new pair while handing back the old one. The same message with
        // another target counts as a new step.
        if (std::exchange(shown, now) != now)
            album.Shoot(fmt::format("{}_{:02}", name, ++step));
    };
    pupil.Finish();
}

const Tour kCampaign("tutorial_campaign", Tour::AllLanguages, [](Driver& game, Album& album) {
    Pupil pupil(game);
    game.Start();
    pupil.OpenCampaignTutorial(Front::West, Side::Left);
    ShootEveryStep(pupil, album, "tutorial_campaign");
});

const Tour kEast("tutorial_east", Tour::AllLanguages, [](Driver& game, Album& album) {
    Pupil pupil(game);
    game.Start();
    pupil.OpenCampaignTutorial(Front::East, Side::Right);
    ShootEveryStep(pupil, album, "tutorial_east");
});

const Tour kEastEntente("tutorial_east_entente", Tour::AllLanguages, [](Driver& game, Album& album) {
    Pupil pupil(game);
    game.Start();
    pupil.OpenCampaignTutorial(Front::East, Side::Left);
    ShootEveryStep(pupil, album, "tutorial_east_entente");
});

const Tour kBattle("tutorial_battle", Tour::AllLanguages, [](Driver& game, Album& album) {
    Pupil pupil(game);
    game.Start();
    pupil.OpenBattleTutorial(Front::West, Side::Left);
    ShootEveryStep(pupil, album, "tutorial_battle");
});

}  // namespace
}  // namespace parapet
