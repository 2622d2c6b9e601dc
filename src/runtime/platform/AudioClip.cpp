/*
 * Decodes a file into a chunk held by an owning handle, and builds the clip only when decoding
 * succeeded.
 */
#include "runtime/platform/AudioClip.h"

namespace tritile {

std::unique_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
    MixChunkPtr chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) return nullptr;
    return std::make_unique<AudioClip>(std::move(name), std::move(chunk));
}

}  // namespace tritile
