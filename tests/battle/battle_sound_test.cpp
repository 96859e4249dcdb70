/*
 * Checks which battle sounds can be heard under clip limits, a full pool, pauses and the end of a
 * battle. The fixture starts a battle with three rifle crews, Play asks the audio controller for
 * sounds, and Sounding counts what is heard.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/field/all.hpp"
#include "battle/sound/audio_controller.hpp"
#include "battle/units/units_controller.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

class BattleSoundTest : public testing::Test {
protected:
    BattleSoundTest() { StartBattle(game, {.PlayerCrews = {3, 0, 0, 0, 0, 0}}); }

    void Play(int times, const AudioClip* clip, SoundPriority priority, int limit) {
        for (int count = 0; count < times; ++count)
            AudioControllerScript::AddNewAudioSourceToScene({}, clip, priority, 1, limit, 50);
    }

    long Sounding(const AudioClip* clip) {
        // A source that is playing at zero gain doesn't count, so muting passes for silence here
        // just as stopping does.
        return std::ranges::count_if(ALL::TR->GetAll<AudioSource>(), [clip](const AudioSource* source) {
            return source->Clip() == clip && source->IsPlaying() && source->Mix().Gain > 0;
        });
    }

    long Footsteps() {
        return Sounding(AudioClip::Load("Sounds/Footsteps/Footsteps0")) +
               Sounding(AudioClip::Load("Sounds/Footsteps/Footsteps1"));
    }

    Driver game;
    const AudioClip* shot = AudioClip::Load("Sounds/RifleShoot0");
    const AudioClip* bang = AudioClip::Load("Sounds/TankBang");
};

TEST_F(BattleSoundTest, AClipIsLimitedAndKeepsItsRealLengthAtAnySpeed) {
    Time::SetScale(2);
    Play(3, bang, SoundPriority::Must, 2);
    game.Wait(bang->Length() - 0.1f);
    EXPECT_EQ(Sounding(bang), 2);
    // Takes the clock 0.1 past the clip's end. One new sound under a limit of 1 then shows that
    // the old two have ended and have given back their places.
    game.Wait(0.2f);
    Play(1, bang, SoundPriority::Must, 1);
    EXPECT_EQ(Sounding(bang), 1);
}

TEST_F(BattleSoundTest, AFullPoolDropsOnlyOptionalSoundsAndSilencesNoClipForGood) {
    // Shots fill the pool first. Optional bangs are then dropped while required ones still get
    // through. After the bangs have ended, optional ones must play again, so neither the refused
    // nor the finished requests may go on using up the clip's limit of 2.
    Play(AudioControllerScript::kPoolSize, shot, SoundPriority::Must, 100);
    Play(2, bang, SoundPriority::Optional, 2);
    EXPECT_EQ(Sounding(bang), 0);
    Play(2, bang, SoundPriority::Must, 2);
    EXPECT_EQ(Sounding(bang), 2);

    game.Wait(bang->Length() + 0.1f);
    EXPECT_EQ(game.Find("AudioController").ChildCount(), AudioControllerScript::kPoolSize);
    Play(2, bang, SoundPriority::Optional, 2);
    EXPECT_EQ(Sounding(bang), 2);
}

TEST_F(BattleSoundTest, FootstepsFollowRunningMenAndStopForAPauseAndAtTheEnd) {
    UnitsControllerScript::AddCrewToScene(Side::Left, CrewKind::Rifleman);
    game.Wait(8);
    // One source for each of the crew's four men, over both footstep clips.
    EXPECT_EQ(Footsteps(), 4);
    game.Tap("PauseButton");
    EXPECT_EQ(Footsteps(), 0);
    game.Tap("PauseMenu/Continue");
    EXPECT_EQ(Footsteps(), 4);
    ALL::BattleEnded(Country::Britian, 3);
    game.Wait(2);
    EXPECT_EQ(Footsteps(), 0);
}

TEST_F(BattleSoundTest, NeitherAnEngineNorTheCountdownIsHeardBehindTheResults) {
    const AudioClip* engine = AudioClip::Load("Sounds/TankTrucks1");
    SendIn(Side::Left, CrewKind::Tank);
    game.Wait(5);
    EXPECT_EQ(Sounding(engine), 1);
    ALL::BattleEnded(Country::Britian, 0.2f);
    game.Wait(1);
    EXPECT_EQ(Sounding(engine), 0);

    // Quitting closes the pause menu, which starts a stopped warning again.
    const AudioClip* warning = AudioClip::Load("Sounds/DrawWarning");
    // Replaces the fixture's battle. With no crews sent, the warning is sounding at 25 seconds,
    // before the battle would end at 30.
    StartBattle(game, {});
    game.Wait(25);
    EXPECT_EQ(Sounding(warning), 1);
    game.Tap("PauseButton");
    game.Tap("PauseMenu/Quit");
    game.Tap("WindowQuitBattle/Yes");
    EXPECT_EQ(Sounding(warning), 0);
}

}  // namespace
}  // namespace parapet
