/*
 * Forwards play, stop and volume requests to the scene's audio device, which is looked up on each
 * call, so a source with no object or no device stays quiet. Play records the voice it got and the
 * volume it sent. Stop, isPlaying and Update then work on that one voice.
 */
#include "runtime/platform/AudioSource.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"

namespace tritile {

AudioDevice* AudioSource::device() const {
    return gameObject() ? scene().Service<AudioDevice>() : nullptr;
}

void AudioSource::Play() {
    auto* audio = device();
    if (!audio || !enabled() || !gameObject()->activeInHierarchy()) return;
    audio->Stop(voice_);
    appliedVolume_ = heardVolume();
    voice_ = clip.empty() ? 0 : audio->Play(clip, appliedVolume_, loop);
}

void AudioSource::PlayOneShot(const std::string& oneShot, float volumeScale) {
    auto* audio = device();
    if (!audio || !enabled() || !gameObject()->activeInHierarchy() || oneShot.empty()) return;
    // The returned voice is not kept, so later volume changes do not reach this sound.
    audio->Play(oneShot, heardVolume() * volumeScale, false);
}

void AudioSource::Stop() {
    if (auto* audio = device()) audio->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    auto* audio = device();
    return audio && audio->IsPlaying(voice_);
}

void AudioSource::Update() {
    // Comparing with the volume last sent keeps unchanged frames from calling the device.
    if (voice_ == 0 || heardVolume() == appliedVolume_) return;
    if (auto* audio = device()) {
        appliedVolume_ = heardVolume();
        audio->SetVolume(voice_, appliedVolume_);
    }
}

}  // namespace tritile
