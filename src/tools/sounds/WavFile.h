#pragma once
// 16-bit PCM WAV, the one format the game's mixer reads without a decoder. Samples beyond full scale are
// clipped when written; reading checks the header against the data so that a truncated file is refused.
#include <filesystem>
#include <string>

#include "runtime/platform/Result.h"
#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class WavFile {
  public:
    static constexpr int kBitsPerSample = 16;

    static std::string Encode(const SoundBuffer& sound);
    static Result<SoundBuffer> Decode(const std::string& bytes);

    // Written to a temporary file and renamed, so that an interrupted build never leaves half a sound.
    static Result<bool> Write(const std::filesystem::path& file, const SoundBuffer& sound);
    static Result<SoundBuffer> Read(const std::filesystem::path& file);
};

}  // namespace tritile
