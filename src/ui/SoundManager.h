#pragma once
// Plays the game's short sounds by name and applies the player's music and sound switches. The music plays
// from its own source, set up in the layout; code only mutes and unmutes it. A muted source keeps playing,
// unheard.
#include <string>
#include <vector>

#include "runtime/core/Ref.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class AudioSource;

struct SoundClipInfor {
    std::string id;
    std::string audioClip;  // the clip's name in the audio device's folder
    float clipVolume = 1;   // kept with the clip; playback does not apply it
};

class SoundManager : public SingletonComponent<SoundManager> {
  public:
    std::vector<SoundClipInfor> soundClipInfors;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> soundSource;

    // Plays the first entry named exactly `nameSound` once, over whatever plays; logs "<name> Not Found "
    // when there is none.
    void SoundPlayOneShot(const std::string& nameSound);
    void ButtonClickedSound() { SoundPlayOneShot("Button"); }
    // Applies a saved switch: `sound` true, the effects source and muteSound; false, the music and muteMusic.
    void MuteSource(bool sound);

  protected:
    void Start() override;
};

}  // namespace tritile
