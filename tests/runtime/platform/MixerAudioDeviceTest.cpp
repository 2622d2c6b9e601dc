/*
 * Exercises MixerAudioDevice against a temporary folder of sound files, with SDL's dummy audio
 * driver in place of real hardware. The fixture fills the folder before each test; the test then
 * builds its own device over it, opens it and plays sounds by name, without an extension. Voices
 * are followed through the ids that Play returns, where 0 means that nothing was started. Warnings
 * pass through the fixture's logger into a capture, so the tests can also count what was logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "TempDir.h"
#include "runtime/core/Log.h"
#include "runtime/platform/MixerAudioDevice.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// A mono 16-bit PCM WAV file of a sine tone.
std::string SineWav(float seconds, int rate = 22050) {
    // Two seconds at 22050 Hz give 44100 samples, which is 88200 bytes of PCM.
    const int samples = static_cast<int>(seconds * rate);
    std::string pcm;
    for (int i = 0; i < samples; ++i) {
        const auto v = static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
        // WAV samples are little-endian, so the low byte goes first: 8000 is 0x1F40 and is stored
        // as 40 1F.
        pcm.push_back(static_cast<char>(v & 0xff));
        pcm.push_back(static_cast<char>((v >> 8) & 0xff));
    }
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36: 88200
    // bytes of samples give 88236.
    return "RIFF" + u32(36 + static_cast<std::uint32_t>(pcm.size())) + "WAVE" + "fmt " + u32(16) + u16(1) +
           u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
           u32(static_cast<std::uint32_t>(pcm.size())) + pcm;
}

class MixerAudioDeviceTest : public testing::Test {
  protected:
    void SetUp() override {
        // SDL reads the driver name when audio is initialised, so it has to be set before a test
        // opens its device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir.Write("sounds/tap.wav", SineWav(2.f));
        dir.Write("sounds/music.wav", SineWav(1.f));
        dir.Write("sounds/broken.wav", "RIFF not really");
        dir.Write("sounds/tap.txt", "not a sound");
    }
    TempDir dir;
    LogCapture capture;
    // Declared after capture because it is built from capture's sink.
    Logger log{capture.AsSink()};
};

}  // namespace

TEST_F(MixerAudioDeviceTest, PlaysAndStopsEffectsByName) {
    MixerAudioDevice audio(dir / "sounds", log);
    ASSERT_TRUE(audio.open());
    EXPECT_TRUE(audio.HasClip("tap"));
    // The text file lies in the same folder, but it does not become a clip.
    EXPECT_FALSE(audio.HasClip("tap.txt"));
    const VoiceId a = audio.Play("tap", 1.f, false);
    const VoiceId b = audio.Play("tap", 0.5f, true);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_TRUE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    audio.Stop(a);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    EXPECT_TRUE(capture.lines.empty());
}

TEST_F(MixerAudioDeviceTest, AnEndedVoiceNoLongerReachesItsChannel) {
    MixerAudioDevice audio(dir / "sounds", log);
    ASSERT_TRUE(audio.open());
    const VoiceId first = audio.Play("tap", 1.f, true);
    audio.Stop(first);
    const VoiceId second = audio.Play("tap", 1.f, true);  // most likely on the same channel
    // Ids must differ even if the channel is reused, or the stale id would stop the second voice
    // below.
    ASSERT_NE(second, first);
    EXPECT_FALSE(audio.IsPlaying(first));
    audio.Stop(first);
    EXPECT_TRUE(audio.IsPlaying(second));
}

TEST_F(MixerAudioDeviceTest, SkipsAnEffectWhenEveryVoiceIsBusy) {
    MixerAudioDevice audio(dir / "sounds", log);
    ASSERT_TRUE(audio.open());
    // Looping voices do not end by themselves, so every voice stays taken until the extra request.
    for (int i = 0; i < MixerAudioDevice::kVoices; ++i) ASSERT_NE(audio.Play("tap", 1.f, true), 0u) << i;
    EXPECT_EQ(audio.Play("tap", 1.f, false), 0u);
}

TEST_F(MixerAudioDeviceTest, WarnsOnceAboutASoundItCannotPlay) {
    MixerAudioDevice audio(dir / "sounds", log);
    ASSERT_TRUE(audio.open());
    // One name has no file and the other has a file that cannot be decoded. Both are refused on
    // each call but logged on the first only.
    for (const char* name : {"missing", "broken"}) {
        EXPECT_EQ(audio.Play(name, 1.f, false), 0u);
        EXPECT_EQ(audio.Play(name, 1.f, false), 0u);
        EXPECT_EQ(capture.Count(name), 1) << name;
    }
    EXPECT_EQ(capture.lines.size(), 2u);
    EXPECT_TRUE(capture.Contains((dir / "sounds/broken.wav").string()));
}

TEST_F(MixerAudioDeviceTest, LoopsOneMusicStream) {
    MixerAudioDevice audio(dir / "sounds", log);
    ASSERT_TRUE(audio.open());
    audio.PlayMusic("music", 0.7f);
    EXPECT_TRUE(audio.musicPlaying());
    audio.PlayMusic("music", 0.3f);  // goes on
    audio.PlayMusic("nope", 1.f);    // unknown: the music that plays is kept
    EXPECT_TRUE(audio.musicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_EQ(capture.Count("nope"), 1);
}

TEST_F(MixerAudioDeviceTest, PlaysSilentlyWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        MixerAudioDevice audio(dir / "sounds", log);
        EXPECT_FALSE(audio.open());
        const VoiceId voice = audio.Play("tap", 1.f, true);
        EXPECT_EQ(voice, 0u);
        EXPECT_FALSE(audio.IsPlaying(voice));
        audio.PlayMusic("music", 1.f);
        EXPECT_FALSE(audio.musicPlaying());
        audio.Stop(voice);
    }
    // The failed open and the calls after it leave one log line between them.
    EXPECT_EQ(capture.lines.size(), 1u);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudioDevice again(dir / "sounds", log);  // nothing of the failed attempt lingers
    EXPECT_TRUE(again.open());
}
