/*
 * Checks which clip a sound name plays and how the saved mute flags reach the two audio sources.
 * The fixture wires a game manager and a sound manager into one scene and steps it a single frame.
 * The tests then call the sound manager and read the recorded plays from `heard` and the captured
 * log from `lines`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestServices.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AudioSource.h"
#include "ui/SoundManager.h"

using namespace tritile;
using namespace tritile::test;

namespace {

struct Sounds : TestServices {
    LogCapture lines;
    Scene scene;
    GameManager* game;
    SoundManager* sounds;

    // Flags, sources and clip table are all in place before the Step, so the manager's first frame
    // already finds them.
    explicit Sounds(bool muteSound = false, bool muteMusic = false) {
        scene.log().SetSink(lines.AsSink());
        ProvideTo(scene);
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
    // Names match by case, so this call plays nothing and logs one line; `heard` therefore holds
    // two plays, not three.
    s.sounds->SoundPlayOneShot("Tile_Touch");
    ASSERT_EQ(s.heard.heard.size(), 2u);
    EXPECT_EQ(s.heard.heard[0].clip, "tap_a");
    EXPECT_EQ(s.heard.heard[1].clip, "click");
    EXPECT_EQ(s.lines.Count("Tile_Touch Not Found "), 1);
}

TEST(SoundManager, FollowsTheSavedSwitchesAtStartAndWhenApplied) {
    Sounds s(/*muteSound=*/true, /*muteMusic=*/true);
    EXPECT_TRUE(s.sounds->soundSource->mute);
    EXPECT_TRUE(s.sounds->musicSource->mute);
    s.sounds->SoundPlayOneShot("tile_touch");
    EXPECT_EQ(s.heard.heard.back().volume, 0.f);  // started, unheard
    s.game->GetDataInGame().muteSound = false;
    // The argument does not set the mute state: despite `true`, the sound source follows its
    // cleared flag while the music source stays muted.
    s.sounds->MuteSource(true);
    EXPECT_FALSE(s.sounds->soundSource->mute);
    EXPECT_TRUE(s.sounds->musicSource->mute);
    s.sounds->SoundPlayOneShot("tile_touch");
    EXPECT_GT(s.heard.heard.back().volume, 0.f);
    EXPECT_EQ(s.heard.heard.size(), 2u);  // nothing replayed
}
