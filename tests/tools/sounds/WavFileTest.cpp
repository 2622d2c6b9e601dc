/*
 * Checks the WAV encoder and decoder against fixed byte offsets and against each other. Files are
 * encoded in memory, read back or altered at known offsets, and decoded again. The offsets rely on
 * the plain 44-byte header that the first test pins down: format fields from 12, data tag at 36,
 * samples from 44.
 */
#include "tools/sounds/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace tritile::test {
namespace {

// Reads a little-endian number of up to four bytes, highest byte first: 44 AC 00 00 gives 0xAC44,
// which is 44100. Without the cast, a byte from 0x80 up could be sign-extended and fill all the
// higher bits.
std::uint32_t Field(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The reverse of Field, lowest byte first: 48000 is 0xBB80 and is stored as 80 BB 00 00.
void SetField(std::string& bytes, std::size_t at, int size, std::uint32_t v) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// Samples are interleaved, left then right, so the list needs an even length; its half is the
// frame count.
SoundBuffer Stereo(std::initializer_list<float> samples) {
    SoundBuffer sound(2, samples.size() / 2);
    sound.samples() = samples;
    return sound;
}

TEST(WavFile, HeaderIsCanonicalPcm) {
    const std::string bytes = WavFile::Encode(Stereo({0, 0, 0.5f, -0.5f, 1, -1}));
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own tag and the size field, 8 bytes together: 56 - 8 = 48 here.
    EXPECT_EQ(Field(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Field(bytes, 16, 4), 16u);      // format chunk size
    EXPECT_EQ(Field(bytes, 20, 2), 1u);       // PCM
    EXPECT_EQ(Field(bytes, 22, 2), 2u);       // channels
    EXPECT_EQ(Field(bytes, 24, 4), 44100u);   // sample rate
    EXPECT_EQ(Field(bytes, 28, 4), 176400u);  // bytes a second
    EXPECT_EQ(Field(bytes, 32, 2), 4u);       // bytes a frame
    EXPECT_EQ(Field(bytes, 34, 2), 16u);      // bits
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(Field(bytes, 40, 4), 12u);
    // Offset 48 is the third sample, two bytes each from 44 on. 0.5 * 32767 is 16383.5, which
    // rounds up to 16384.
    EXPECT_EQ(Field(bytes, 48, 2), 16384u);   // 0.5, little-endian
    EXPECT_EQ(Field(bytes, 54, 2), 0x8001u);  // -1 is -32767: full scale is symmetric
}

TEST(WavFile, ReadsBackWhatItWrites) {
    struct Case {
        int channels;
        std::vector<float> samples;
    };
    const Case cases[] = {
        {1, {0, 0.25f, -0.25f, 0.999f, -0.999f, 1e-5f}},
        {2, {0.1f, -0.1f, 0.7f, 0.3f}},
        {1, {1.5f, -2.f}},  // beyond full scale: clipped, not wrapped round
        {1, {}},
    };
    for (const Case& c : cases) {
        SoundBuffer sound(c.channels, c.samples.size() / c.channels);
        sound.samples() = c.samples;
        const auto back = WavFile::Decode(WavFile::Encode(sound));
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(back.value.channels(), c.channels);
        ASSERT_EQ(back.value.frames(), sound.frames());
        // Rounding to the nearest of the 16-bit steps is off by half a step at most. Even 1e-5,
        // which is 0.33 of a step and becomes 0, stays within that.
        for (std::size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_NEAR(back.value.samples()[i], std::clamp(c.samples[i], -1.f, 1.f), 0.5 / 32767) << i;
    }
}

TEST(WavFile, SkipsChunksItDoesNotKnow) {
    std::string bytes = WavFile::Encode(Stereo({0.5f, 0.5f}));
    // The length 12 is spelled out because the literal holds zero bytes. The chunk says 3 but
    // takes up 4 after its header, so a reader that ignores the padding looks for the data tag one
    // byte early.
    bytes.insert(36, std::string("LIST\3\0\0\0abc\0", 12));  // odd length, padded
    SetField(bytes, 4, 4, static_cast<std::uint32_t>(bytes.size() - 8));
    const auto back = WavFile::Decode(bytes);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.value.frames(), 1u);
}

TEST(WavFile, RefusesDamagedFiles) {
    const std::string good = WavFile::Encode(Stereo({0.1f, 0.2f, 0.3f, 0.4f}));
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"not RIFF", [](std::string& b) { b.replace(0, 4, "RIFX"); }},
        {"not WAVE", [](std::string& b) { b.replace(8, 4, "AVI "); }},
        {"cut short", [](std::string& b) { b.resize(b.size() - 2); }},
        {"data past the end",
         [](std::string& b) {
             // The RIFF size is put right again, so that only the data chunk is wrong: it still
             // claims 8 bytes where 4 are left.
             b.resize(b.size() - 4);
             SetField(b, 4, 4, static_cast<std::uint32_t>(b.size() - 8));
         }},
        {"float samples", [](std::string& b) { SetField(b, 20, 2, 3); }},
        {"8-bit", [](std::string& b) { SetField(b, 34, 2, 8); }},
        {"48 kHz", [](std::string& b) { SetField(b, 24, 4, 48000); }},
        {"wrong byte rate", [](std::string& b) { SetField(b, 28, 4, 88200); }},
        {"half a frame",
         [](std::string& b) {
             // Both sizes agree with what is left, but 6 bytes are one and a half frames of 4.
             b.resize(b.size() - 2);
             SetField(b, 4, 4, static_cast<std::uint32_t>(b.size() - 8));
             SetField(b, 40, 4, 6);
         }},
        {"no format", [](std::string& b) { b.replace(12, 4, "junk"); }},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        EXPECT_FALSE(WavFile::Decode(bytes)) << c.what;
    }
}

TEST(WavFile, ReportsFilesItCannotWriteOrRead) {
    const auto missing = std::filesystem::temp_directory_path() / "tritile-no-such-folder" / "x.wav";
    const auto written = WavFile::Write(missing, Stereo({0, 0}));
    EXPECT_FALSE(written);
    EXPECT_NE(written.error.find("x.wav"), std::string::npos);
    EXPECT_FALSE(WavFile::Read(missing));
}

}  // namespace
}  // namespace tritile::test
