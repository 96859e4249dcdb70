#include "battle/sound/pause_muting.hpp"

#include "engine/audio/audio_source.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"

namespace parapet {

void PauseMutingScript::OnCreate() {
    Messenger<bool>::AddListener(GameEvent::GAME_SCENE_PAUSE, this, &PauseMutingScript::ChangeVolume);
}

void PauseMutingScript::ChangeVolume(bool isPaused) {
    Self().Get<AudioSource>().SetMuted(isPaused);
}

}  // namespace parapet
