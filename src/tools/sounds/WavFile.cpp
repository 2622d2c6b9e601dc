/*
 * Converts between SoundBuffer and the bytes of a WAV file, and moves those bytes to and from
 * disk. Encode and Decode work purely in memory; Write and Read wrap them with file handling.
 * Encode emits a fixed 44-byte header followed by the samples, while Decode walks the chunks, so
 * it also accepts files with extra chunks before the data. Failures come back as a Result with a
 * message, to which Read adds the path.
 */
#include "tools/sounds/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace tritile {

namespace {

// WAV numbers are little-endian; writing them byte by byte gives the same file on any host.
void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

// Reads `size` bytes, at most 4, as a little-endian number, starting from the highest: 44 AC
// becomes 0xAC44 = 44100. The caller must have checked that the bytes exist. The unsigned char
// cast keeps bytes from 0x80 up from being sign-extended.
std::uint32_t GetU(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

constexpr std::uint16_t kPcm = 1;

}  // namespace

std::string WavFile::Encode(const SoundBuffer& sound) {
    const auto channels = static_cast<std::uint16_t>(sound.channels());
    const std::uint16_t blockAlign = channels * (kBitsPerSample / 8);
    const auto dataSize = static_cast<std::uint32_t>(sound.frames() * blockAlign);
    std::string out;
    out.reserve(44 + dataSize);
    out += "RIFF";
    // The RIFF size leaves out its own 8 bytes of tag and length: 44 - 8 = 36. One mono second has
    // 88200 data bytes, so 88236 stands here.
    PutU32(out, 36 + dataSize);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, kPcm);
    PutU16(out, channels);
    PutU32(out, SoundBuffer::kSampleRate);
    PutU32(out, SoundBuffer::kSampleRate * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, kBitsPerSample);
    out += "data";
    PutU32(out, dataSize);
    for (float s : sound.samples()) {
        // Scaling by 32767 keeps both ends within 16 bits: 1 gives 32767, -1 gives -32767, and 0.5
        // gives 16383.5, rounded to 16384.
        const long q = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    return out;
}

Result<SoundBuffer> WavFile::Decode(const std::string& bytes) {
    using R = Result<SoundBuffer>;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return R::Fail("not a RIFF WAVE file");
    if (GetU(bytes, 4, 4) + 8 != bytes.size()) return R::Fail("RIFF size does not match the file size");
    int channels = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = GetU(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees `body` is not past the end, so this subtraction can't
        // wrap, as `body + size` might for a huge size.
        if (size > bytes.size() - body) return R::Fail("chunk '" + id + "' runs past the end");
        if (id == "fmt ") {
            if (size < 16) return R::Fail("format chunk too short");
            channels = static_cast<int>(GetU(bytes, body + 2, 2));
            const std::uint32_t rate = GetU(bytes, body + 4, 4);
            const std::uint32_t blockAlign = GetU(bytes, body + 12, 2);
            if (GetU(bytes, body, 2) != kPcm || GetU(bytes, body + 14, 2) != kBitsPerSample)
                return R::Fail("not 16-bit PCM");
            if (channels < 1 || channels > 2) return R::Fail("not mono or stereo");
            if (rate != SoundBuffer::kSampleRate) return R::Fail("not 44100 Hz");
            if (blockAlign != channels * 2u || GetU(bytes, body + 8, 4) != rate * blockAlign)
                return R::Fail("inconsistent block size or byte rate");
        } else if (id == "data") {
            // The channel count is needed to split the data into frames; 0 means that no format
            // chunk has been read yet.
            if (channels == 0) return R::Fail("data before the format chunk");
            if (size % (channels * 2) != 0) return R::Fail("data is not a whole number of frames");
            SoundBuffer sound(channels, size / (channels * 2));
            // -32768 / 32767 lies just below -1, hence the lower limit; the top value gives
            // exactly 1.
            for (std::size_t i = 0; i < sound.samples().size(); ++i)
                sound.samples()[i] =
                    std::max(-1.f, static_cast<std::int16_t>(GetU(bytes, body + 2 * i, 2)) / 32767.f);
            return R::Ok(std::move(sound));
        }
        // A 5-byte chunk with its body at 20 puts the next header at 26, not 25.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return R::Fail("no data chunk");
}

Result<bool> WavFile::Write(const std::filesystem::path& file, const SoundBuffer& sound) {
    const std::string bytes = Encode(sound);
    auto partial = file;
    partial += ".part";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings buffered write errors to light here, while the target file is still
        // untouched. A failed open ends up here too.
        if (!out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return Result<bool>::Fail("cannot write " + partial.string());
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        // The message is taken first because the removal overwrites `ec`.
        const std::string why = ec.message();
        std::filesystem::remove(partial, ec);
        return Result<bool>::Fail("cannot rename " + partial.string() + ": " + why);
    }
    return Result<bool>::Ok(true);
}

Result<SoundBuffer> WavFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result<SoundBuffer>::Fail("cannot open " + file.string());
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto decoded = Decode(bytes);
    if (!decoded) decoded.error = file.string() + ": " + decoded.error;
    return decoded;
}

}  // namespace tritile
