/*
 * Maps clip names to files once at construction, then opens the audio subsystem and the mixer.
 * Effects go from name to decoded clip to a free channel, and the caller gets a voice number that
 * encodes the channel. Later calls turn that number back into a channel and do nothing if the
 * channel has since been reused. Music bypasses the channels and has a single slot, replaced as a
 * whole.
 */
#include "runtime/platform/MixerAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "runtime/core/Log.h"

namespace tritile {

namespace fs = std::filesystem;

namespace {

int MixerVolume(float volume) {
    // Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, 0.7 gives
    // 89.6, then 90.1, stored as 90.
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

MixerAudioDevice::Session::~Session() {
    if (open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
    }
    // Separate from the block above because the subsystem can be up although the mixer failed to
    // open.
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioDevice::MixerAudioDevice(const fs::path& clipFolder, const Logger& log) : log_(&log) {
    std::error_code ec;
    // With the error code passed, a folder that cannot be opened gives an empty loop instead of an
    // exception. Names are gathered before the device opens, so HasClip also answers when running
    // silent.
    for (const auto& entry : fs::directory_iterator(clipFolder, ec)) {
        const std::string ext = Lower(entry.path().extension().string());
        if ((ext != ".wav" && ext != ".ogg") || !entry.is_regular_file(ec)) continue;
        const std::string name = entry.path().stem().string();
        // One name, two files: the OGG wins, whichever the folder lists first.
        if (!files_.contains(name) || ext == ".ogg") files_[name] = entry.path();
    }

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Warning(std::string("no audio device, playing silently: ") + SDL_GetError());
        return;
    }
    session_.subsystem = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log.Warning(std::string("no audio device, playing silently: ") + Mix_GetError());
        // The session calls Mix_Quit only when it is open, so this path must do it itself.
        Mix_Quit();
        return;
    }
    session_.open = true;
    Mix_AllocateChannels(kVoices);
    channelVoice_.assign(kVoices, 0);
}

MixerAudioDevice::~MixerAudioDevice() {
    // Sounds must stop before their memory goes; the session closes the mixer after the members are freed.
    if (session_.open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
}

void MixerAudioDevice::WarnOnce(const std::string& name, const std::string& line) {
    // The set is shared by effects and music, so a name is logged once whatever goes wrong with it
    // later.
    if (warned_.insert(name).second) log_->Warning(line);
}

AudioClip* MixerAudioDevice::Clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    auto file = files_.find(name);
    if (file == files_.end()) {
        WarnOnce(name, "no sound named \"" + name + "\"");
        return nullptr;
    }
    // A failed load is not remembered: the next request tries the file again, without another
    // warning.
    auto clip = AudioClip::Load(file->second, name);
    if (!clip) {
        WarnOnce(name, "cannot load the sound " + file->second.string() + ": " + Mix_GetError());
        return nullptr;
    }
    return (clips_[name] = std::move(clip)).get();
}

VoiceId MixerAudioDevice::Play(const std::string& clipName, float volume, bool loop) {
    if (!session_.open) return 0;
    AudioClip* clip = Clip(clipName);
    if (!clip) return 0;
    // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
    if (channel < 0 || channel >= kVoices) return 0;  // every voice busy: the effect is skipped
    // A channel keeps its volume from the previous sound, so it is set on every play.
    Mix_Volume(channel, MixerVolume(volume));
    // Serial 1 on channel 3 gives 1 * 16 + 3 = 19, and 19 % 16 recovers 3. If serial 2 then lands
    // on channel 3 the voice is 35, so 19 no longer matches. Serials start at 1, which keeps 0
    // free to mean no voice.
    const VoiceId voice = nextSerial_++ * kVoices + static_cast<VoiceId>(channel);
    channelVoice_[channel] = voice;
    return voice;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    if (!session_.open || voice == 0) return -1;
    const int channel = static_cast<int>(voice % kVoices);
    return channelVoice_[channel] == voice ? channel : -1;  // otherwise the channel moved on to another sound
}

void MixerAudioDevice::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoice_[channel] = 0;
    }
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A sound that ends by itself leaves its voice in the table, so the mixer has to be asked as
    // well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioDevice::PlayMusic(const std::string& clip, float volume) {
    if (!session_.open) return;
    // Set before the early return, so asking again for the current music still changes its volume.
    Mix_VolumeMusic(MixerVolume(volume));
    if (music_ && musicName_ == clip && Mix_PlayingMusic()) return;
    auto file = files_.find(clip);
    if (file == files_.end()) {
        WarnOnce(clip, "no music named \"" + clip + "\"");
        return;
    }
    // Reached only for a known name, so an unknown one leaves the current music running. From here
    // on the old music is gone, and a failed load or start ends in silence.
    Mix_HaltMusic();
    music_.reset();
    musicName_.clear();
    MixMusicPtr music(Mix_LoadMUS(file->second.c_str()));
    if (!music) {
        WarnOnce(clip, "cannot load the music " + file->second.string() + ": " + Mix_GetError());
        return;
    }
    if (Mix_PlayMusic(music.get(), -1) != 0) {
        WarnOnce(clip, "cannot play the music " + file->second.string() + ": " + Mix_GetError());
        return;
    }
    // Kept only once it is playing; on the failures above the local handle frees it.
    music_ = std::move(music);
    musicName_ = clip;
}

void MixerAudioDevice::StopMusic() {
    if (!session_.open) return;
    Mix_HaltMusic();
    music_.reset();
    musicName_.clear();
}

void MixerAudioDevice::SetMusicVolume(float volume) {
    if (session_.open) Mix_VolumeMusic(MixerVolume(volume));
}

bool MixerAudioDevice::musicPlaying() const {
    return session_.open && music_ && Mix_PlayingMusic() != 0;
}

}  // namespace tritile
