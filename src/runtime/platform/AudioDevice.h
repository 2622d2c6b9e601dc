#pragma once
// Where sounds are heard: effects mixed together, each addressed by the voice it plays on, and one music
// stream. Sounds are named by their file name without extension. A voice that has ended, or was never started
// (0), is safe to stop or query.
#include <cstdint>
#include <string>

namespace tritile {

using VoiceId = std::uint64_t;  // 0: no voice

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Starts an effect over whatever else plays; 0 when it cannot be heard (unknown clip, no free voice,
    // no device). Volumes are in [0, 1].
    virtual VoiceId Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;

    // Streams `clip` as the music, looped, in place of any other music. The music already playing goes on.
    virtual void PlayMusic(const std::string& clip, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool musicPlaying() const = 0;
};

}  // namespace tritile
