/*
 * Tests when audio sources sound, how loud and from which side, and then the quality of the sound
 * files themselves. A fake output stands in for the device: sources start voices on it, each voice
 * counts itself while it lives, and the latest mix is kept for the tests to read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/assets.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scripts/time.hpp"
#include "support/driver.hpp"

namespace parapet {
namespace {

// A device that only remembers what is sounding on it.
struct FakeOutput final : AudioOutput {
    struct FakeVoice final : Voice {
        // The count is tied to the voice's lifetime, so a source that stops must release its voice
        // to bring Sounding back down.
        explicit FakeVoice(FakeOutput& output) : Output(output) { ++Output.Sounding; }
        ~FakeVoice() override { --Output.Sounding; }
        void Adjust(const AudioMix& mix) override { Output.LastMix = mix; }

        FakeOutput& Output;
    };

    // Registers itself for all sources, and the destructor takes the pointer back before it would
    // dangle.
    FakeOutput() { AudioSource::SetOutput(this); }
    ~FakeOutput() override { AudioSource::SetOutput(nullptr); }

    std::unique_ptr<Voice> Start(const AudioClip&, bool, const AudioMix& mix) override {
        LastMix = mix;
        return std::make_unique<FakeVoice>(*this);
    }
    void SetPaused(bool) override {}

    int Sounding = 0;
    AudioMix LastMix;
};

class AudioTest : public testing::Test {
protected:
    AudioSource& Start(std::string_view clip, AudioSource::Mode mode) {
        game.Start([&](Node& root) {
            root.Add("Camera").Attach<Camera>(9);
            root.Add("Source").Attach<AudioSource>(AudioClip::Load(clip), mode);
        });
        return game.Find("Source").Get<AudioSource>();
    }

    // Declared before the driver and so destroyed after it, because voices still alive in the
    // scene refer to this output.
    FakeOutput output;
    Driver game;
};

TEST_F(AudioTest, AClipPlaysOnceInRealTimeAtItsPitch) {
    AudioSource& source = Start("Sounds/DrawWarning", AudioSource::Once);
    EXPECT_EQ(output.Sounding, 0);
    Time::SetScale(0);
    source.SetPitch(2);
    source.Play();
    // Pitch 2 halves the playing time, and a time scale of 0 must not hold the clip up.
    game.Wait(source.Clip()->Length() / 2 - 0.1f);
    EXPECT_EQ(output.Sounding, 1);
    game.Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(output.Sounding, 0);
}

TEST_F(AudioTest, ALoopFollowsItsNodeAndStopsWhenHidden) {
    AudioSource& source = Start("Sounds/TankTrucks1", AudioSource::Loop);
    source.SetMaxDistance(49);
    source.Self().SetX(-29);
    game.Wait(10);
    EXPECT_EQ(output.Sounding, 1);
    EXPECT_FLOAT_EQ(output.LastMix.Gain, 0.5f);
    EXPECT_LT(output.LastMix.Pan, -0.5f);

    game.Find("Camera").SetX(30);
    game.Frames();
    // The camera is now 59 away, beyond the maximum distance of 49.
    EXPECT_EQ(output.LastMix.Gain, 0);
    source.Self().SetActive(false);
    EXPECT_EQ(output.Sounding, 0);
}

TEST(Sounds, EveryClipIsItsOwnAndAudibleAndNoneClips) {
    std::set<std::vector<std::int16_t>> seen;
    for (const std::string& file : Assets::List("sounds")) {
        // Swaps the folder's small first letter for a capital and cuts off the extension, since
        // clips are loaded by that form of name.
        const auto samples = AudioClip::Load("S" + file.substr(1, file.rfind('.') - 1))->Samples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(highest - lowest, 6000) << file;
        EXPECT_LT(std::max<int>(highest, -lowest), 30000) << file;
        // Inserting the samples into a set fails if another file has the same content.
        EXPECT_TRUE(seen.emplace(samples.begin(), samples.end()).second) << file;
    }
    // An empty listing would otherwise let the loop pass without checking anything.
    EXPECT_FALSE(seen.empty());
    EXPECT_THROW(AudioClip::Load("Sounds/Bugle"), MissingAsset);
}

TEST(Sounds, LoopsHaveNoClickAtTheirSeam) {
    for (const char* path :
         {"Sounds/Rain", "Sounds/TankTrucks1", "Sounds/Footsteps/Footsteps0", "Sounds/Footsteps/Footsteps1"}) {
        const auto samples = AudioClip::Load(path)->Samples();
        int largestStepNearby = 0;
        for (std::size_t index = 1; index < 400; ++index)
            largestStepNearby = std::max(largestStepNearby, std::abs(samples[index] - samples[index - 1]));
        // The jump from the last sample back to the first may hardly exceed the steps found near
        // the beginning.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStepNearby + 1) << path;
    }
}

}  // namespace
}  // namespace parapet
