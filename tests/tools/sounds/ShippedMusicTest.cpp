// The music as the game ships it: Ogg Vorbis that Debian's SDL_mixer plays, as long as the loop it was made
// from.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>

#include "runtime/core/Log.h"
#include "runtime/platform/MixerAudioDevice.h"
#include "tools/sounds/MusicLoop.h"

namespace tritile::test {
namespace {

const std::filesystem::path kFolder = TRITILE_GENERATED_SOUNDS_DIR;

TEST(ShippedMusic, IsOggVorbisTheMixerPlaysInPlaceOfTheWav) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(std::filesystem::is_regular_file(kFolder / "music.ogg"));
    LogCapture capture;
    const Logger log{capture.AsSink()};
    MixerAudioDevice audio(kFolder, log);
    ASSERT_TRUE(audio.open());
    audio.PlayMusic("music", 1.f);
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_TRUE(capture.lines.empty()) << capture.lines.front().text;

    Mix_Music* music = Mix_LoadMUS((kFolder / "music.ogg").c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
    EXPECT_NEAR(Mix_MusicDuration(music), MusicLoop::kLength, 0.01);
    Mix_FreeMusic(music);
}

}  // namespace
}  // namespace tritile::test
