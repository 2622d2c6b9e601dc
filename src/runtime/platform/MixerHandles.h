#pragma once
// Owning handles for SDL_mixer's sounds and music.
#include <SDL_mixer.h>

#include <memory>

namespace tritile {

struct MixChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MixMusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

using MixChunkPtr = std::unique_ptr<Mix_Chunk, MixChunkDeleter>;
using MixMusicPtr = std::unique_ptr<Mix_Music, MixMusicDeleter>;

}  // namespace tritile
