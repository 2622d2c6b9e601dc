#pragma once
// A sound decoded into memory, ready to be mixed, under the name the game knows it by.
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/platform/MixerHandles.h"

namespace tritile {

class AudioClip {
  public:
    AudioClip(std::string name, MixChunkPtr chunk) : name_(std::move(name)), chunk_(std::move(chunk)) {}

    // Decodes a WAV or OGG file; null when SDL_mixer cannot (its reason is in Mix_GetError). Needs the audio
    // device open, since sounds are converted to its format.
    static std::unique_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name);

    const std::string& name() const { return name_; }
    Mix_Chunk* chunk() const { return chunk_.get(); }

  private:
    std::string name_;
    MixChunkPtr chunk_;
};

}  // namespace tritile
