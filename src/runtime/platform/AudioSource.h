#pragma once
// Plays a named clip through the scene's AudioDevice service. Changes of volume and mute are heard from the
// next frame; a source whose object is deactivated stops, so a looping sound never outlives its screen.
#include <string>

#include "runtime/core/Component.h"
#include "runtime/platform/AudioDevice.h"

namespace tritile {

class AudioSource : public Component {
  public:
    std::string clip;
    bool loop = false;
    bool mute = false;   // keeps playing, unheard
    float volume = 1.f;  // in [0, 1]

    // Starts `clip` from its beginning, in place of what this source was playing.
    void Play();
    // Plays `oneShot` once over anything else, at this source's volume times `volumeScale`; Stop leaves it
    // be.
    void PlayOneShot(const std::string& oneShot, float volumeScale = 1.f);
    void Stop();
    bool isPlaying() const;

  protected:
    void Update() override;
    void OnDisable() override { Stop(); }

  private:
    AudioDevice* device() const;
    float heardVolume() const { return mute ? 0.f : volume; }

    VoiceId voice_ = 0;
    float appliedVolume_ = 0;
};

}  // namespace tritile
