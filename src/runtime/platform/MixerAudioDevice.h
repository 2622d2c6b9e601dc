#pragma once
// Sound through SDL_mixer. The clips are the WAV and OGG files in one folder; effects are decoded on first
// use and kept, the music is streamed from its file. If no audio device can be opened, one line says so and
// the device stays silent, so the game runs the same without sound.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/platform/AudioClip.h"
#include "runtime/platform/AudioDevice.h"
#include "runtime/platform/MixerHandles.h"

namespace tritile {

class Logger;

class MixerAudioDevice : public AudioDevice {
  public:
    static constexpr int kVoices = 16;

    // `log` must outlive the device.
    MixerAudioDevice(const std::filesystem::path& clipFolder, const Logger& log);
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override;

    bool open() const { return session_.open; }
    bool HasClip(const std::string& name) const { return files_.contains(name); }

    VoiceId Play(const std::string& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

    void PlayMusic(const std::string& clip, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool musicPlaying() const override;

  private:
    // The audio subsystem and the mixer, opened and closed as one; declared first so that every sound is
    // freed before the mixer closes.
    struct Session {
        bool open = false;
        bool subsystem = false;
        ~Session();
    };

    AudioClip* Clip(const std::string& name);
    int ChannelOf(VoiceId voice) const;
    void WarnOnce(const std::string& name, const std::string& line);

    Session session_;
    const Logger* log_;
    std::map<std::string, std::filesystem::path> files_;  // clip name -> file
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::set<std::string> warned_;
    std::vector<VoiceId> channelVoice_;  // the voice each channel plays or last played
    VoiceId nextSerial_ = 1;
    MixMusicPtr music_;
    std::string musicName_;
};

}  // namespace tritile
