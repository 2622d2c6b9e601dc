/*
 * Checks how CommandLine::Parse turns a list of arguments, given without the program name, into a
 * settings object, or into an empty result plus an error text. Accepted lists are followed by a
 * look at the fields they set. Refused lists must give both a false result and a message. The
 * refusals cover malformed values, values out of range, missing values, unknown options and pairs
 * of options that exclude each other. The tests share no state, and each passes in its own error
 * string.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

#include <chrono>

using namespace tritile;

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    auto cl =
        CommandLine::Parse({"--size", "1536x2048", "--headless", "--frames", "30", "--screenshot", "a.png",
                            "--data-dir", "d", "--assets", "as", "--ads", "off", "--seed", "42"},
                           error);
    // ASSERT ends the test here when parsing fails, so the field checks below never go through an
    // empty result; the error text then says why.
    ASSERT_TRUE(cl) << error;
    EXPECT_FALSE(cl->safeArea);
    EXPECT_EQ(cl->width, 1536);
    EXPECT_EQ(cl->height, 2048);
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 30);
    EXPECT_EQ(cl->screenshot, "a.png");
    EXPECT_EQ(cl->dataDir, "d");
    EXPECT_EQ(cl->assetsDir, "as");
    EXPECT_EQ(cl->ads, AdsMode::Off);
    EXPECT_EQ(cl->seed, 42u);
    // The four numbers of a safe area are read by position: the first is the top, 132 here, and
    // the third the bottom, 102. The size sits on both limits at once, since 1 is the least a side
    // may be and 16384 the most; the refused lists below hold 0 and 16385.
    auto notch = CommandLine::Parse({"--safe-area", "132,0,102,0", "--size", "1x16384"}, error);
    ASSERT_TRUE(notch && notch->safeArea) << error;
    EXPECT_EQ(notch->safeArea->top, 132);
    EXPECT_EQ(notch->safeArea->bottom, 102);
    EXPECT_EQ(notch->height, 16384);
    auto play = CommandLine::Parse({"--daily", "4", "--autoplay", "3", "--screenshots", "shots"}, error);
    ASSERT_TRUE(play) << error;
    EXPECT_EQ(play->daily, 4);
    EXPECT_EQ(play->autoplay, 3);
    EXPECT_EQ(play->screenshotsDir, "shots");
    EXPECT_FALSE(play->autoplayDaily);
    // The daily variant stores its count in the same autoplay field and sets autoplayDaily beside
    // it. One count cannot serve both options, and giving the two together is refused below.
    auto daily = CommandLine::Parse({"--autoplay-daily", "2"}, error);
    ASSERT_TRUE(daily) << error;
    EXPECT_EQ(daily->autoplay, 2);
    EXPECT_TRUE(daily->autoplayDaily);
    auto tour =
        CommandLine::Parse({"--tour", "pictures", "--size", "1080x2340", "--language", "pt-BR"}, error);
    ASSERT_TRUE(tour) << error;
    EXPECT_EQ(tour->tourDir, "pictures");
    EXPECT_EQ(tour->language, "pt-BR");
}

TEST(CommandLine, DefaultsToAPortraitWindow) {
    std::string error;
    auto cl = CommandLine::Parse({}, error);
    ASSERT_TRUE(cl);
    EXPECT_EQ(cl->width, 540);
    EXPECT_EQ(cl->height, 960);
    EXPECT_FALSE(cl->headless);
    EXPECT_EQ(cl->ads, AdsMode::Simulated);
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    // Each row is a whole argument list that must fail on its own. Some rows hold options that are
    // fine alone and fail only as a pair, such as a level with a daily, or a safe area or language
    // with a recording or replay. An empty language counts as a bad value, just like a missing
    // one. A row needs at least one argument, because the failure text prints the first.
    const std::vector<std::vector<std::string>> bad = {{"--size", "big"},
                                                       {"--size", "0x1920"},
                                                       {"--size", "-1080x1920"},
                                                       {"--size", "1080x16385"},
                                                       {"--safe-area", "1,2,3"},
                                                       {"--safe-area", "1,2,3,x"},
                                                       {"--safe-area"},
                                                       {"--safe-area", "1,2,3,4", "--record", "r.rec"},
                                                       {"--safe-area", "1,2,3,4", "--replay", "r.rec"},
                                                       {"--frames", "0"},
                                                       {"--frames", "3x"},
                                                       {"--ads", "loud"},
                                                       {"--seed", "-1"},
                                                       {"--frames"},
                                                       {"--wat"},
                                                       {"--level", "0"},
                                                       {"--autoplay", "x"},
                                                       {"--level", "2", "--daily", "3"},
                                                       {"--tour"},
                                                       {"--tour", "t", "--autoplay", "2"},
                                                       {"--language"},
                                                       {"--language", ""},
                                                       {"--language", "de", "--record", "r.rec"},
                                                       {"--language", "de", "--replay", "r.rec"},
                                                       {"--autoplay-daily", "0"},
                                                       {"--autoplay", "1", "--autoplay-daily", "2"},
                                                       {"--autoplay-daily", "1", "--daily", "2"},
                                                       {"--tour", "t", "--autoplay-daily", "2"}};
    for (const auto& args : bad) {
        // A fresh string for each row, so that a message found afterwards can only come from that
        // row.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(CommandLine, ReadsTheRecordingTraceFontAndBotOptions) {
    std::string error;
    auto cl = CommandLine::Parse({"--record", "r.rec", "--trace", "t.jsonl", "--fonts", "f", "--bot", "lose"},
                                 error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->record, "r.rec");
    EXPECT_EQ(cl->trace, "t.jsonl");
    EXPECT_EQ(cl->fontsDir, "f");
    EXPECT_EQ(cl->bot, BotStyle::Lose);
    auto replay = CommandLine::Parse({"--replay", "r.rec", "--trace", "t", "--headless"}, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->replay, "r.rec");
    // A replay brings its own level, seed and input.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--replay", "r", "--level", "2"},
                                                                  {"--replay", "r", "--autoplay", "1"},
                                                                  {"--replay", "r", "--seed", "3"},
                                                                  {"--replay", "r", "--record", "s"},
                                                                  {"--bot", "sometimes"},
                                                                  {"--record"}}) {
        // The index picks what to print on failure: four arguments give 2 % 4 = 2, the option that
        // clashes with the replay, while two arguments or one give 0, the option itself, and never
        // run past the end.
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args[2 % args.size()];
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLine, TodayAndNowSetTheCalendarOrNameTheBadValue) {
    using namespace std::chrono;
    struct Case {
        std::vector<std::string> args;
        std::optional<local_seconds> calendar;  // none: refused, naming the value
    };
    // The accepted rows show that a bare date stands for noon of that day and that a time is kept
    // to the minute. The refused ones cover a day missing from its year (2023 has no 29 February),
    // a thirteenth month, single digits without a leading zero, a time given to the date option, a
    // date without a time given to the other, hour 24, and a space in place of the T.
    const std::vector<Case> cases = {
        {{"--today", "2024-02-29"}, local_days{year{2024} / 2 / 29} + hours{12}},  // a leap day, at noon
        {{"--now", "2021-03-07T23:59"}, local_days{year{2021} / 3 / 7} + hours{23} + minutes{59}},
        {{"--today", "2023-02-29"}, std::nullopt},
        {{"--today", "2024-13-01"}, std::nullopt},
        {{"--today", "2024-3-1"}, std::nullopt},
        {{"--today", "tomorrow"}, std::nullopt},
        {{"--today", "2024-03-01T10:00"}, std::nullopt},
        {{"--now", "2024-03-01"}, std::nullopt},
        {{"--now", "2024-03-01T24:00"}, std::nullopt},
        {{"--now", "2024-03-01 10:00"}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto cl = CommandLine::Parse(c.args, error);
        if (c.calendar) {
            ASSERT_TRUE(cl) << error;
            EXPECT_EQ(cl->calendar, c.calendar) << c.args[1];
        } else {
            EXPECT_FALSE(cl) << c.args[1];
            // The message must name the option and also quote the value as typed, for example
            // '2024-13-01' in single quotes, so the user can tell which argument was refused.
            EXPECT_NE(error.find(c.args[0]), std::string::npos) << error;
            EXPECT_NE(error.find("'" + c.args[1] + "'"), std::string::npos) << error;
        }
    }
    std::string error;
    EXPECT_FALSE(CommandLine::Parse({}, error)->calendar);  // the device's own clock
    EXPECT_FALSE(CommandLine::Parse({"--replay", "r", "--today", "2024-01-01"}, error));  // it has its date
}
