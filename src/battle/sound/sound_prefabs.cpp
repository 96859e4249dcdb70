#include "battle/sound/sound_prefabs.hpp"

#include "battle/sound/audio_controller.hpp"
#include "battle/sound/footsteps.hpp"
#include "battle/sound/pause_muting.hpp"
#include "engine/scene/prefabs.hpp"

namespace parapet {
namespace {

constexpr int kFootstepSources = 6;
constexpr float kFootstepVolume = 0.45f;
constexpr float kFootstepRange = 30;

void BuildFootsteps(Node& footsteps) {
    footsteps.Attach<FootstapsAudioControllerScript>();
    for (int index = 0; index < kFootstepSources; ++index) {
        Node& source = footsteps.Add("Source").SetActive(false);
        const AudioClip* clip = AudioClip::Load("Sounds/Footsteps/Footsteps" + ToText(index % 2));
        AudioSource& sound = source.Attach<AudioSource>(clip, AudioSource::Loop, kFootstepVolume);
        sound.SetMaxDistance(kFootstepRange);
        // No two sources keep quite the same pace.
        sound.SetPitch(0.94f + 0.025f * static_cast<float>(index));
        source.Attach<FootstepsAudioSourceScript>();
    }
}

}  // namespace

void RegisterSoundPrefabs() {
    Prefabs::Register(std::string(AudioControllerScript::kSourcePrefab),
                      [](Node& root) { root.Attach<AudioSourceScript>(root.Attach<AudioSource>()); });
}

void BuildBattleSound(Node& root) {
    Node& controller = root.Add("AudioController");
    controller.Attach<AudioSource>(AudioClip::Load("Sounds/Rain"), AudioSource::Loop).SetMuted(true);
    controller.Attach<AudioControllerScript>();
    BuildFootsteps(root.Add("Footsteps"));
}

}  // namespace parapet
