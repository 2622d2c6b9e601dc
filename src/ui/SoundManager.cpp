/*
 * Copies the saved mute switches onto the two audio sources at Start and whenever MuteSource is
 * called, and starts one-shot sounds looked up by id.
 */
#include "ui/SoundManager.h"

#include "runtime/platform/AudioSource.h"
#include "ui/SceneInterface.h"
#include "ui/SoundSettings.h"

namespace tritile {

void SoundManager::Start() {
    MuteSource(false);
    MuteSource(true);
}

void SoundManager::MuteSource(bool sound) {
    const SoundSettings* settings = FindInterface<SoundSettings>(scene());
    // Without registered settings the sources keep the mute state they have.
    if (!settings) return;
    if (AudioSource* source = (sound ? soundSource : musicSource).get())
        source->mute = sound ? settings->MuteSound() : settings->MuteMusic();
}

void SoundManager::SoundPlayOneShot(const std::string& nameSound) {
    for (const SoundClipInfor& info : soundClipInfors) {
        if (info.id != nameSound) continue;
        // A known id with no effects source ends silently; the error below is for unknown ids.
        if (AudioSource* source = soundSource.get()) source->PlayOneShot(info.audioClip);
        return;
    }
    log().Error(nameSound + " Not Found ");
}

}  // namespace tritile
