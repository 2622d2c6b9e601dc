/*
 * Plays matches on a headless board and checks what the player hears and sees: the chime, the
 * sparks, the tray warning and the shake of a blocked tile. The table adds the feedback component
 * to the ordinary play table before the level starts, then picks tiles by face through real taps.
 * Sounds are recorded as clip names, so tests compare their order and count, and time moves only
 * by stepping frames. The rule for climbing chimes is also tested directly, with times passed in
 * by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlayTable.h"
#include "board/GridPosition.h"
#include "board/MatchFeedback.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/AnimationPlayer.h"
#include "runtime/ui/ParticleBurst.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Eight faces, three tiles of each, every tile free, with the feedback as the game lays it out: a rim on
// each tray.
struct FeedbackTable : PlayTable {
    explicit FeedbackTable(GameMode mode = GameMode::NORMAL) {
        GameObject* o = scene.CreateObject("Match Feedback");
        feedback = o->AddComponent<MatchFeedback>();
        for (const char* name : {"Rim Normal", "Rim Daily"}) {
            GameObject* rim = o->CreateChild(name);
            feedback->trayGlows.emplace_back(rim->AddComponent<SpriteRenderer>());
            rim->SetActive(false);
        }
        feedback->burst = scene.CreateUIObject("Sparks")->AddComponent<ParticleBurst>();
        // The sparks draw from a generator of their own; sharing the scene's would change the deal
        // whenever a match bursts.
        feedback->burst->random = &feedback->sparkRandom;
        playing->matchFeedback = feedback;
        // The feedback is attached before the level starts, and taps count only once the layers
        // have settled. The 24 tiles over 8 faces give three of each, so faces ends up with eight
        // entries.
        StartLevel({IsolatedTiles(24)}, 8, mode);
        Settle();
        faces = FacesOfThrees();
    }
    // The argument is an index into faces, not a tile ID. Returns the game time of the pick, or 0
    // after a failed expectation when no such tile is free.
    Ticks Pick(int face) {
        TileObj* tile = Free(faces[static_cast<std::size_t>(face)]);
        EXPECT_NE(tile, nullptr) << "no free tile of face " << face;
        return tile ? Tap(tile) : 0;
    }
    // Three picks of one face, then long enough for their removal step.
    void Match(int face) {
        // Three taps take six frames and the wait 18, so a whole match lasts 24 frames, or 0.4
        // seconds.
        for (int i = 0; i < 3; ++i) Pick(face);
        Advance(0.3f);
    }
    std::vector<std::string> Chimes() const {
        std::vector<std::string> out;
        for (const auto& h : heard.heard)
            if (h.clip.starts_with("completed")) out.push_back(h.clip);
        return out;
    }
    MatchFeedback* feedback = nullptr;
    std::vector<int> faces;
};

}  // namespace

TEST(MatchFeedback, AMatchChimesOnceAndBurstsOverItsMiddleTile) {
    FeedbackTable table;
    const Ticks first = table.Pick(0);
    table.Pick(0);
    table.Pick(0);
    // Completing the three is not enough: the sparks wait for the removal step.
    EXPECT_EQ(table.feedback->burst->aliveCount(), 0);
    // A copy of the scene's generator, taken before the burst. If nothing draws from the original
    // in between, both give the same next number.
    Random deal = table.scene.random();
    table.AdvanceTo(first, 0.23f);  // the first pick's removal step takes the match
    // Read while the three tiles are still in the tray, where index 1 is the middle one.
    const Vec3 middle = table.playing->tilesSelected[1]->gameObject()->position();
    EXPECT_EQ(table.Chimes(), (std::vector<std::string>{"completed"}));
    EXPECT_EQ(table.feedback->burst->aliveCount(), MatchFeedback::kBurstParticles);
    EXPECT_EQ(table.scene.random().Range(0, 1 << 30), deal.Range(0, 1 << 30))
        << "the sparks left the deal's chance be";
    const Vec3 sparks = table.feedback->burst->gameObject()->position();
    EXPECT_NEAR(sparks.x, middle.x, 0.05f);
    EXPECT_NEAR(sparks.y, middle.y, 0.05f);
    EXPECT_EQ(table.heard.Count("touch"), 3);
    // Long enough for the removal steps of the second and third picks, which must not chime again.
    table.Advance(1);
    EXPECT_EQ(table.Chimes().size(), 1u) << "the three tiles' removal sounds once";
    EXPECT_EQ(table.feedback->Step(), 0);

    // Without a feedback laid out, the board still chimes once.
    PlayTable plain;
    // With a single face any three tiles match, so it does not matter which tile is at the front.
    plain.StartLevel({IsolatedTiles(3)}, 1);
    plain.Settle();
    for (int i = 0; i < 3; ++i) plain.Tap(plain.playing->tilesCanClick.front());
    plain.Advance(1);
    EXPECT_EQ(plain.heard.Count("completed"), 1);
}

TEST(MatchFeedback, QuickMatchesClimbAStepEachAndAPauseStartsAgain) {
    // Seconds since the previous match, and the step the chime then rings at.
    const struct {
        double gap;
        int step;
    } kCases[] = {{100, 0}, {1, 1},   {2.5, 2}, {3, 3},   {3.01, 0}, {0.2, 1},
                  {0.2, 2}, {0.2, 3}, {0.2, 4}, {0.2, 5}, {0.2, 5},  {10, 0}};
    FeedbackTable table;
    // Times add up from gap to gap. A gap of exactly 3 seconds still climbs and 3.01 falls back to
    // step 0; the last of the quick matches stays at 5, the highest step.
    double now = 0;
    for (const auto& c : kCases) {
        now += c.gap;
        EXPECT_EQ(table.feedback->Matched(now, {}), MatchFeedback::ChimeOf(c.step)) << "after " << c.gap;
        EXPECT_EQ(table.feedback->Step(), c.step);
    }
    EXPECT_EQ(MatchFeedback::ChimeOf(0), "tile_completed");
    EXPECT_EQ(MatchFeedback::ChimeOf(3), "tile_completed_3");
}

TEST(MatchFeedback, TheBoardPlaysTheClimbingChimes) {
    FeedbackTable table;
    table.Match(0);
    table.Match(1);  // a second or so later
    table.Match(2);
    // Just over the quick limit, so the fourth match rings the plain chime again.
    table.Advance(MatchFeedback::kQuickSeconds + 0.5f);
    table.Match(3);
    EXPECT_EQ(table.Chimes(),
              (std::vector<std::string>{"completed", "completed_1", "completed_2", "completed"}));
}

TEST(MatchFeedback, WarnsOnceTheTrayHoldsAllButOneInBothTraySizes) {
    for (const GameMode mode : {GameMode::NORMAL, GameMode::DAILY}) {
        SCOPED_TRACE(mode == GameMode::NORMAL ? "campaign" : "daily");
        FeedbackTable table(mode);
        // The same numbers as the tray anchors the play table lays out for each mode. The warning
        // is due on pick 5 of 6, or pick 4 of 5.
        const int slots = mode == GameMode::NORMAL ? 6 : 5;
        // Distinct faces: no match, the tray fills one tile a pick.
        for (int pick = 1; pick < slots; ++pick) {
            table.Pick(pick - 1);
            const bool warned = pick == slots - 1;
            // The count runs over the whole level, so it must stay 0 until the last pick. The
            // sound is checked right after the tap, the flash 0.1 seconds later.
            EXPECT_EQ(table.heard.Count("warning"), warned ? 1 : 0) << pick << " tiles";
            table.Advance(0.1f);
            EXPECT_EQ(table.feedback->WarningShowing(), warned) << pick << " tiles";
        }
        table.Advance(MatchFeedback::kWarningLength);
        EXPECT_FALSE(table.feedback->WarningShowing()) << "the flash is short";
        EXPECT_FALSE(table.playing->IsGameOver);
    }
}

TEST(MatchFeedback, AMatchAtAllButOneIsNoWarning) {
    FeedbackTable table;  // six slots
    // Four tiles, one short of the warning, with two of face 0 waiting for their third.
    for (int face : {0, 0, 1, 2}) table.Pick(face);
    table.Advance(0.5f);
    table.Pick(0);  // the fifth tile completes three: two stay
    table.Advance(1);
    // Faces 1 and 2 are still in the tray, so these two bring it to four.
    for (int face : {3, 4}) table.Pick(face);
    EXPECT_EQ(table.heard.Count("warning"), 0);
    table.Pick(5);  // five that stay
    EXPECT_EQ(table.heard.Count("warning"), 1);
}

TEST(MatchFeedback, ABlockedTapShakesTheTileHard) {
    // A tile of layer 3 half covers one of layer 2.
    PlayTable table;
    // The upper tile sits one column to the right, over the right half of the tile at 4,4; three
    // tiles keep the count valid.
    table.StartLevel({{{4, 4}, {10, 10}}, {{4, 5}}}, 1);
    table.Settle();
    TileObj* lower = nullptr;
    for (TileObj* t : table.playing->tilesOnLevel)
        if (t->TablePositionValue()->Layer != 3 && t->TablePositionValue()->X == 4) lower = t;
    ASSERT_TRUE(lower && !lower->CanClick());
    const Vec3 rest = lower->gameObject()->position();
    // A tile is 0.66 wide, so 0.25 left of the centre is still on the lower tile and clear of the
    // upper one, which starts near that centre.
    table.Tap(lower->GetOriginPosition() + Vec3{-0.25f, 0, 0});
    // Keeps the peak over 40 frames. A fifth of 0.66 is 0.132 and a tenth 0.066, so the bound of
    // 0.12 tells them apart and allows for frames that miss the exact peak.
    float widest = 0;
    for (int i = 0; i < 40; ++i) {
        widest = std::max(widest, std::abs(lower->tileImage->gameObject()->localPosition().x));
        table.Frame();
    }
    // A fifth of the tile's width, where it was a tenth.
    EXPECT_GT(widest, 0.12f);
    // Only the image child shakes. It must return to exactly zero, and the tile object must end
    // where it was.
    EXPECT_EQ(lower->tileImage->gameObject()->localPosition().x, 0.f);
    EXPECT_EQ(lower->gameObject()->position(), rest);
    EXPECT_TRUE(table.playing->tilesSelected.empty());
}
