#include <gtest/gtest.h>

#include "display/SafeAreaInsets.h"
#include "runtime/core/Log.h"

using namespace tritile;

TEST(SafeAreaInsets, ReadsFourPixelCountsOrNothing) {
    const auto insets = SafeAreaInsets::Parse("88,0,34,12");
    ASSERT_TRUE(insets);
    EXPECT_EQ(insets->top, 88);
    EXPECT_EQ(insets->right, 0);
    EXPECT_EQ(insets->bottom, 34);
    EXPECT_EQ(insets->left, 12);
    for (const char* bad :
         {"", "1,2,3", "1,2,3,4,5", "a,b,c,d", "1,2,3,-4", "1,2,3,16385", "1, 2,3,4", "1,2,3,4x", "1,,3,4"})
        EXPECT_FALSE(SafeAreaInsets::Parse(bad)) << bad;
}

// The safe part of the screen is what the insets leave; insets that would eat more than half of a side shrink
// to half, in proportion, and say so.
TEST(SafeAreaInsets, LeaveTheSafePartOrClampWithALogLine) {
    Logger log;
    std::vector<std::string> lines;
    log.SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const SafeAreaInsets notch{100, 10, 50, 20};
    EXPECT_EQ(notch.SafeArea({1080, 1920}, &log), (Rect{20, 100, 1050, 1770}));
    EXPECT_TRUE(lines.empty());

    const SafeAreaInsets huge{3000, 0, 1000, 0};
    EXPECT_EQ(huge.SafeArea({1080, 1920}, &log), (Rect{0, 720, 1080, 960}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("clamped"), std::string::npos) << lines[0];
    const Rect tiny = notch.SafeArea({1, 1}, &log);  // a window shrunk to a point
    EXPECT_GT(tiny.w, 0);
    EXPECT_GT(tiny.h, 0);
}
