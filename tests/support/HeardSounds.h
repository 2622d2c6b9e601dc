#pragma once
// An audio device for tests: plays nothing, remembers every sound it was asked to play (clip, volume, loop
// and, given the scene, the frame it was heard in); each voice plays until it is stopped.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/Scene.h"
#include "runtime/platform/AudioDevice.h"

namespace tritile::test {

class HeardSounds : public AudioDevice {
  public:
    struct Heard {
        std::string clip;
        float volume;  // follows SetVolume
        bool loop;
        std::int64_t frame;
        bool playing = true;
    };
    const Scene* scene = nullptr;
    std::vector<Heard> heard;  // voice n is heard[n - 1]

    int Count(const std::string& clip) const {
        return static_cast<int>(
            std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.clip == clip; }));
    }
    Heard& Voice(VoiceId voice) { return heard.at(voice - 1); }

    VoiceId Play(const std::string& clip, float volume, bool loop) override {
        heard.push_back({clip, volume, loop, scene ? scene->time().frameCount : 0});
        return heard.size();
    }
    void Stop(VoiceId voice) override {
        if (Known(voice)) heard[voice - 1].playing = false;
    }
    void SetVolume(VoiceId voice, float volume) override {
        if (Known(voice)) heard[voice - 1].volume = volume;
    }
    bool IsPlaying(VoiceId voice) const override { return Known(voice) && heard[voice - 1].playing; }
    void PlayMusic(const std::string&, float) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    bool musicPlaying() const override { return false; }

  private:
    bool Known(VoiceId voice) const { return voice >= 1 && voice <= heard.size(); }
};

}  // namespace tritile::test
