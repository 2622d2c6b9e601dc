#pragma once
// No sound at all: for headless runs, tests and machines without an audio device.
#include "runtime/platform/AudioDevice.h"

namespace tritile {

class SilentAudioDevice : public AudioDevice {
  public:
    VoiceId Play(const std::string&, float, bool) override { return 0; }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId) const override { return false; }
    void PlayMusic(const std::string&, float) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    bool musicPlaying() const override { return false; }
};

}  // namespace tritile
