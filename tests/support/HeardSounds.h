#pragma once
// An audio device for tests: plays nothing, remembers every clip it was asked to play and at what volume.
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/platform/AudioDevice.h"

namespace tritile::test {

class HeardSounds : public AudioDevice {
  public:
    std::vector<std::string> clips;
    std::vector<float> volumes;
    int Count(const std::string& clip) const {
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }

    VoiceId Play(const std::string& clip, float volume, bool) override {
        clips.push_back(clip);
        volumes.push_back(volume);
        return clips.size();
    }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId) const override { return false; }
    void PlayMusic(const std::string&, float) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    bool musicPlaying() const override { return false; }
};

}  // namespace tritile::test
