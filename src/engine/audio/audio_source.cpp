#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/graphics/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/scripts/time.hpp"

namespace parapet {
namespace {

AudioOutput* currentOutput = nullptr;

// A sound at the edge of the view lies this far towards its speaker.
constexpr float kPanAtViewEdge = 0.6f;
constexpr float kWidestPan = 0.9f;

}  // namespace

void AudioSource::SetOutput(AudioOutput* output) {
    currentOutput = output;
}

void AudioSource::SetClip(const AudioClip* clip) {
    Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume > 0 ? std::min(volume, 1.f) : 0;
}

void AudioSource::Play() {
    Stop();
    if (!clip_ || !Live())
        return;
    playing_ = true;
    played_ = 0;
    SetAnimating(true);
    // A loop joins at the end of the frame, by when its owner has set its volume and place.
    if (currentOutput && mode_ == Once) {
        sentMix_ = Mix();
        voice_ = currentOutput->Start(*clip_, false, sentMix_);
    }
}

void AudioSource::Stop() {
    playing_ = false;
    voice_.reset();
    SetAnimating(false);
}

AudioMix AudioSource::Mix() const {
    const float volume = muted_ ? 0 : volume_;
    if (maxDistance_ <= 0 || !Camera::HasMain())
        return {volume, 0, pitch_};
    const Camera& camera = Camera::Main();
    const Vec2 offset = Vec2{Self().Position() - camera.Position()};
    // Full strength around the middle of the view, and from there evenly down to nothing.
    const float fullWithin = std::min(camera.Size(), maxDistance_ / 2);
    const float nearness = Clamp((maxDistance_ - Length(offset)) / (maxDistance_ - fullWithin), 0.f, 1.f);
    const float pan = Clamp(kPanAtViewEdge * offset.x / camera.HalfWidth(), -kWidestPan, kWidestPan);
    return {volume * nearness, pan, pitch_};
}

void AudioSource::Wake() {
    if (mode_ == Loop)
        Play();
}

void AudioSource::Animate(float /*seconds*/) {
    played_ += Time::UnscaledDelta() * pitch_;
    if (mode_ == Once && played_ > clip_->Length()) {
        Stop();
        return;
    }
    if (!currentOutput)
        return;
    const AudioMix mix = Mix();
    if (!voice_ && mode_ == Loop)
        voice_ = currentOutput->Start(*clip_, true, mix);
    else if (voice_ && mix != sentMix_)
        voice_->Adjust(mix);
    sentMix_ = mix;
}

}  // namespace parapet
