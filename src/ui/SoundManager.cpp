#include "ui/SoundManager.h"

#include "game/GameManager.h"
#include "runtime/platform/AudioSource.h"

namespace tritile {

void SoundManager::Start() {
    MuteSource(false);
    MuteSource(true);
}

void SoundManager::MuteSource(bool sound) {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    const DataInGame& record = game->GetDataInGame();
    if (AudioSource* source = (sound ? soundSource : musicSource).get())
        source->mute = sound ? record.muteSound : record.muteMusic;
}

void SoundManager::SoundPlayOneShot(const std::string& nameSound) {
    for (const SoundClipInfor& info : soundClipInfors) {
        if (info.id != nameSound) continue;
        if (AudioSource* source = soundSource.get()) source->PlayOneShot(info.audioClip);
        return;
    }
    log().Error(nameSound + " Not Found ");
}

}  // namespace tritile
