// The level clock: star times, the stars the clock earns, the running clock and its bonuses, the star icons
// and markers on the time bar, and the bar's fill animation.
#include <gtest/gtest.h>

#include <vector>

#include "FlowTable.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// A level of 36 tiles: 24, with the default factors T = 240, 240, 120, 72.
constexpr int kThirtySixTiles = 24;

}  // namespace

// Values that are not halves go to the nearest whole number, so -0.7 gives -1 and is not cut to 0.
// Halves go to the even neighbour: 2.5 to 2 but 3.5 to 4, where the usual rounding away from zero
// would give 3 and 4.
TEST(LevelClock, WholeSecondsTakeHalvesToTheEvenNumber) {
    const std::vector<std::pair<double, int>> cases = {
        {2.5, 2},   {3.5, 4},  {0.5, 0},  {-0.5, 0}, {-1.5, -2},
        {-0.7, -1}, {2.49, 2}, {2.51, 3}, {72, 72},  {0, 0},
    };
    for (const auto& [seconds, whole] : cases)
        EXPECT_EQ(GameManager::RoundToWholeSeconds(seconds), whole) << seconds;
}

// The first time is the length of the clock, followed by the times for 1, 2 and 3 stars. With the
// default factors 10, 10, 5 and 3, a size of 24 gives 240, 240, 120 and 72.
TEST(LevelClock, StarTimesAreTheLevelSizeTimesEachFactorRounded) {
    struct Case {
        int n;
        float factor3;  // the 3-star factor; the others keep their defaults
        std::vector<int> times;
    };
    const std::vector<Case> cases = {
        {kThirtySixTiles, 3, {240, 240, 120, 72}},
        {2, 3, {20, 20, 10, 6}},
        {5, 0.5f, {50, 50, 25, 2}},  // 2.5 goes down to 2
        {7, 0.5f, {70, 70, 35, 4}},  // 3.5 goes up to 4
    };
    FlowTable table;
    GameManager& gm = table.Manager();
    for (const Case& c : cases) {
        gm.TIME_COMPLETE_ONE_TILE_3_STAR = c.factor3;
        gm.CaculatorTimeEarnStar(c.n);
        EXPECT_EQ(gm.timeEarnStarInLevel, c.times) << c.n;
        // The share of the bar that one second uses up: 1/240 for the first row, so the bar is
        // empty exactly when the clock reaches its length.
        EXPECT_FLOAT_EQ(gm.timeFillAmountPerCent, 1.f / static_cast<float>(c.times[0])) << c.n;
    }
}

// The limits are inclusive: 72.0 still earns three stars and 72.01 earns two. A clock below zero,
// as a bonus can leave it, earns all three.
TEST(LevelClock, StarsEarnedAreTheMostWhoseTimeIsNotExceeded) {
    const std::vector<std::pair<float, int>> cases = {
        {-0.7f, 3}, {0, 3}, {72.0f, 3}, {72.01f, 2}, {120.0f, 2}, {120.5f, 1}, {240, 1},
    };
    FlowTable table;
    GameManager& gm = table.Manager();
    gm.CaculatorTimeEarnStar(kThirtySixTiles);
    for (const auto& [clock, stars] : cases) {
        gm.timeLevel = clock;
        EXPECT_EQ(gm.CaculatorStarWinGame(), stars) << clock;
    }
    // Only a 1-star time shorter than the clock's length leaves a clock that earns nothing.
    gm.TIME_COMPLETE_ONE_TILE_1_STAR = 8;
    // A changed factor counts only once the times are worked out again. Now 24 * 8 = 192, so 192.5
    // is past the 1-star time though well within the 240 of the clock.
    gm.CaculatorTimeEarnStar(kThirtySixTiles);
    gm.timeLevel = 192.5f;
    EXPECT_EQ(gm.CaculatorStarWinGame(), 0);
}

TEST(LevelClock, ClockCountsUpEmptyingTheBarAndStopsAtItsLength) {
    FlowTable table;
    GameManager& gm = table.Manager();
    gm.SetupGame(0);
    gm.CaculatorTimeEarnStar(kThirtySixTiles);
    gm.CountTimePlayGame(true);

    table.scene().Advance(60);
    EXPECT_NEAR(gm.timeLevel, 60, 0.03);
    // 60 of 240 seconds are gone, a quarter of the bar.
    EXPECT_NEAR(table.Fill(), 0.75, 0.001);
    EXPECT_EQ(table.StarsShown(), (std::vector<bool>{true, true, true}));

    table.scene().Advance(13);  // past 72 s, the 3-star time
    EXPECT_EQ(table.StarsShown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(gm.starsLevel, 2);

    // The clock would reach about 253 but is held at 240. One star is still lit there, because the
    // 1-star time is also 240 and is reached, not exceeded.
    table.scene().Advance(180);
    EXPECT_FLOAT_EQ(gm.timeLevel, 240);
    EXPECT_FLOAT_EQ(table.Fill(), 0);
    EXPECT_EQ(table.StarsShown(), (std::vector<bool>{true, false, false}));

    gm.CountTimePlayGame(false);
    // Moved away from the end, where a clock that was still running would stand still anyway and
    // the stop would prove nothing.
    gm.timeLevel = 100;
    table.scene().Advance(1);
    EXPECT_FLOAT_EQ(gm.timeLevel, 100);
}

// The first row is the control; each other row changes a single condition, so each is shown to
// hold the clock by itself.
TEST(LevelClock, ClockStandsStillWhileStoppedInTheTutorialOrUnderAPopup) {
    struct Case {
        const char* name;
        bool running, tutorial, popupOpen;
        float after;  // the clock after one second
    };
    const std::vector<Case> cases = {
        {"running", true, false, false, 1},
        {"stopped", false, false, false, 0},
        {"tutorial", true, true, false, 0},
        {"popup", true, false, true, 0},
    };
    for (const Case& c : cases) {
        FlowTable table;
        GameManager& gm = table.Manager();
        gm.SetupGame(0);
        gm.CaculatorTimeEarnStar(kThirtySixTiles);
        gm.GetDataInGame().tutorial = c.tutorial;
        // An entry in the list of open popups is enough to hold the clock; no popup has to be
        // shown.
        if (c.popupOpen) table.popups->PopupOpen.push_back("setting");
        gm.CountTimePlayGame(c.running);
        table.scene().Advance(1);
        EXPECT_NEAR(gm.timeLevel, c.after, 0.03) << c.name;
        // One second moves the bar by 1/240, about 0.004, so the tolerance of 0.001 still tells a
        // running clock from a stopped one.
        EXPECT_NEAR(table.Fill(), 1 - c.after / 240, 0.001) << c.name;
    }
}

// The clock goes from about 0.5 to -0.7 with the bonus and is not held at zero, so the player
// keeps the whole 1.2 s. Half a second later it stands near -0.2.
TEST(LevelClock, BonusTakesTheClockBelowZeroAndItCountsUpFromThere) {
    FlowTable table;
    GameManager& gm = table.Manager();
    table.ListenForResults();
    gm.SetupGame(0);
    gm.CaculatorTimeEarnStar(kThirtySixTiles);
    gm.CountTimePlayGame(true);
    table.scene().Advance(0.5f);
    ASSERT_NEAR(gm.timeLevel, 0.5, 0.03);
    const float before = gm.timeLevel;

    gm.UpdateTime(gm.TIME_FIND_3_SAME_TILE);
    EXPECT_FLOAT_EQ(gm.timeLevel, before - 1.2f);
    EXPECT_FLOAT_EQ(table.Fill(), 1);  // more than a full bar shows as a full one

    table.scene().Advance(0.5f);
    EXPECT_NEAR(gm.timeLevel, before - 0.7f, 0.03);
    gm.CountTimePlayGame(false);
    gm.ResultGame(false);
    ASSERT_EQ(table.results.size(), 1u);
    // With the clock near -0.2, the reported value may be zero or below but never above.
    EXPECT_LE(table.results[0][0], 0);
    EXPECT_EQ(table.results[0][2], 3);
}

TEST(LevelClock, BonusesDuringTheTutorialLeaveTheClock) {
    FlowTable table;
    GameManager& gm = table.Manager();
    gm.SetupGame(0);
    gm.CaculatorTimeEarnStar(kThirtySixTiles);
    gm.GetDataInGame().tutorial = true;
    gm.UpdateTime(1.2f);
    // The clock is what proves the bonus was ignored. The bar reads full either way, since a clock
    // at -1.2 would also show as 1.
    EXPECT_FLOAT_EQ(gm.timeLevel, 0);
    EXPECT_FLOAT_EQ(table.Fill(), 1);
}

TEST(LevelClock, StarIconsGoOutAndABonusBringsThemBackUntilNoneAreLeft) {
    FlowTable table;
    GameManager& gm = table.Manager();
    gm.SetupGame(0);
    gm.TIME_COMPLETE_ONE_TILE_1_STAR = 8;  // T = 240, 192, 120, 72: the clock can outrun every star
    gm.CaculatorTimeEarnStar(kThirtySixTiles);

    gm.timeLevel = 121;
    // Setting the clock by hand leaves the icons as they were, so they are refreshed explicitly;
    // UpdateTime below does it by itself.
    gm.RefeshStar();
    EXPECT_EQ(table.StarsShown(), (std::vector<bool>{true, false, false}));
    gm.UpdateTime(1.2f);  // back under 120 s
    EXPECT_EQ(table.StarsShown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(gm.starsLevel, 2);

    // Past the 1-star time of 192, so the last icon goes out.
    gm.timeLevel = 200;
    gm.RefeshStar();
    EXPECT_EQ(table.StarsShown(), (std::vector<bool>{false, false, false}));
    gm.UpdateTime(100);  // would earn two stars again, but once out they stay out
    EXPECT_EQ(table.StarsShown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(gm.starsLevel, 0);

    // Only setting up a level lifts the state in which all stars are out.
    gm.SetupGame(0);  // the next level shows them all
    EXPECT_EQ(table.StarsShown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(gm.starsLevel, 3);
}

TEST(LevelClock, MarkersStandAtTheirStarTimesAlongTheBar) {
    FlowTable table;
    GameManager& gm = table.Manager();
    gm.rangeStars = {-10, 0, 6};
    gm.CaculatorTimeEarnStar(kThirtySixTiles);
    gm.RefeshPositionStar();
    const float half = FlowTable::kMarkerWidth / 2;
    // The bar is 294 wide and a marker stands at its time's share of it: 72/240 * 294 = 88.2,
    // 120/240 * 294 = 147, and the full 294 for 240. The marker's own offset from rangeStars and
    // half its width are added. Markers run from 3 stars down to 1, the reverse of the star times.
    const std::vector<float> expected = {88.2f - 10 + half, 147 + half, 294 + 6 + half};  // T3, T2, T1
    for (std::size_t j = 0; j < expected.size(); ++j) {
        EXPECT_NEAR(gm.starsRect[j]->rect()->anchoredPosition.x, expected[j], 1e-3) << j;
        EXPECT_FLOAT_EQ(gm.starsRect[j]->rect()->anchoredPosition.y, FlowTable::kMarkerY) << j;
    }
}

TEST(LevelClock, FillAnimationWaitsMovesAtMostItsSpeedThenSnapsAndCalls) {
    FlowTable table;
    GameManager& gm = table.Manager();
    Image& image = *table.scene().CreateUIObject("Reward Track")->AddComponent<Image>();
    image.fillAmount = 0.2f;
    std::vector<float> calledAt;
    const float start = table.scene().time().time();
    gm.StartRoutine(gm.AnimationProgressSlider(
        &image, 0.8f, 0.01f, [&] { calledAt.push_back(table.scene().time().time() - start); }, 0.5f));

    // Still inside the wait of 0.5 s, so the fill must not have moved.
    table.scene().Advance(0.45f);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.2f);
    float last = image.fillAmount;
    // The limit of 2 s ends the loop if the action is never called, so the test fails instead of
    // hanging.
    while (calledAt.empty() && table.scene().time().time() - start < 2) {
        table.scene().Step(FlowTable::kFrame);
        // The step that lands on the target is exempt, because the final jump may exceed the
        // speed.
        if (image.fillAmount < 0.8f) {
            EXPECT_LE(image.fillAmount - last, 0.01f + 1e-6f);
        }
        last = image.fillAmount;
    }
    EXPECT_FLOAT_EQ(image.fillAmount, 0.8f);  // 0.6 s at 0.01 a frame falls short; the end sets it exactly
    ASSERT_EQ(calledAt.size(), 1u);
    // The wait, the 0.6 s of movement and a further 0.02 s must all pass first, 1.12 s in total;
    // up to three frames of delay are allowed on top.
    EXPECT_GT(calledAt[0], 0.5f + 0.6f + 0.02f);
    EXPECT_LT(calledAt[0], 0.5f + 0.6f + 0.02f + 3 * FlowTable::kFrame);
    // Runs on for a second to show that the action is not called again.
    table.scene().Advance(1);
    EXPECT_EQ(calledAt.size(), 1u);

    // Without an action it just ends at the target.
    gm.StartRoutine(gm.AnimationProgressSlider(&image, 0.3f, 1, {}, 0));
    // The target now lies below the current 0.8, so this also covers a bar that moves down, with
    // no wait and an empty action.
    table.scene().Advance(1);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.3f);
}
