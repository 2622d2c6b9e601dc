#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AudioDevice.h"
#include "runtime/platform/AudioSource.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "ui/SoundManager.h"

using namespace tritile;

namespace {

// Remembers what was started and at which volume.
class RecordingDevice : public AudioDevice {
  public:
    struct Played {
        std::string clip;
        float volume;
    };
    std::vector<Played> played;
    VoiceId Play(const std::string& clip, float volume, bool) override {
        played.push_back({clip, volume});
        return played.size();
    }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId) const override { return false; }
    void PlayMusic(const std::string&, float) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    bool musicPlaying() const override { return false; }
};

struct Sounds {
    RecordingDevice device;
    MemoryKeyValueStore store;
    LogCapture lines;
    Scene scene;
    GameManager* game;
    SoundManager* sounds;

    explicit Sounds(bool muteSound = false, bool muteMusic = false) {
        scene.log().SetSink(lines.AsSink());
        scene.Provide<AudioDevice>(&device);
        scene.Provide<KeyValueStore>(&store);
        game = scene.CreateObject("Game")->AddComponent<GameManager>();
        game->GetDataInGame().muteSound = muteSound;
        game->GetDataInGame().muteMusic = muteMusic;
        GameObject* o = scene.CreateObject("Sound");
        sounds = o->AddComponent<SoundManager>();
        sounds->soundSource = o->AddComponent<AudioSource>();
        sounds->musicSource = o->AddComponent<AudioSource>();
        sounds->soundClipInfors = {{"tile_touch", "tap_a"}, {"tile_touch", "tap_b"}, {"Button", "click"}};
        scene.Step(1 / 60.f);
    }
};

}  // namespace

TEST(SoundManager, PlaysTheFirstEntryOfAnExactName) {
    Sounds s;
    s.sounds->SoundPlayOneShot("tile_touch");
    s.sounds->ButtonClickedSound();
    s.sounds->SoundPlayOneShot("Tile_Touch");
    ASSERT_EQ(s.device.played.size(), 2u);
    EXPECT_EQ(s.device.played[0].clip, "tap_a");
    EXPECT_EQ(s.device.played[1].clip, "click");
    EXPECT_EQ(s.lines.Count("Tile_Touch Not Found "), 1);
}

TEST(SoundManager, FollowsTheSavedSwitchesAtStartAndWhenApplied) {
    Sounds s(/*muteSound=*/true, /*muteMusic=*/true);
    EXPECT_TRUE(s.sounds->soundSource->mute);
    EXPECT_TRUE(s.sounds->musicSource->mute);
    s.sounds->SoundPlayOneShot("tile_touch");
    EXPECT_EQ(s.device.played.back().volume, 0.f);  // started, unheard
    s.game->GetDataInGame().muteSound = false;
    s.sounds->MuteSource(true);
    EXPECT_FALSE(s.sounds->soundSource->mute);
    EXPECT_TRUE(s.sounds->musicSource->mute);
    s.sounds->SoundPlayOneShot("tile_touch");
    EXPECT_GT(s.device.played.back().volume, 0.f);
    EXPECT_EQ(s.device.played.size(), 2u);  // nothing replayed
}
