/*
 * Checks an in-place shuffle driven by a caller-owned random source. The tests cover what must
 * hold for each result (no item lost or doubled), the evenness of the orders over many runs,
 * repeatability from a seed, and item types that are awkward to swap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "common/MyExtensions.h"

using namespace tritile;

namespace {

std::vector<int> Iota(int n) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

}  // namespace

TEST(Shuffle, KeepsEveryItemForAnyLength) {
    for (int n : {0, 1, 2, 3, 7, 100}) {
        Random source(11);
        auto list = Iota(n);
        MyExtensions::Shuffle(list, source);
        auto sorted = list;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, Iota(n)) << "length " << n;
    }
}

// A draw from 0 to m - 2 (never leaving an item in place) or from 0 to m would skew these counts.
TEST(Shuffle, EveryOrderOfThreeIsEquallyLikely) {
    Random source(2024);
    std::map<std::vector<int>, int> seen;
    constexpr int kRuns = 60000;
    for (int i = 0; i < kRuns; ++i) {
        auto list = Iota(3);
        MyExtensions::Shuffle(list, source);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    // Each of the six orders is expected 10000 times, give or take 1000. The standard deviation is
    // about 91, so an even shuffle stays far inside the margin.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, kRuns / 60) << order[0] << order[1];
}

TEST(Shuffle, RepeatsForAFixedSeedAndMovesOnBetweenCalls) {
    Random a(5), b(5);
    auto first = Iota(20), same = Iota(20);
    MyExtensions::Shuffle(first, a);
    MyExtensions::Shuffle(same, b);
    EXPECT_EQ(first, same);
    EXPECT_NE(first, Iota(20));

    auto second = Iota(20);
    MyExtensions::Shuffle(second, a);
    EXPECT_NE(second, first);
}

TEST(Shuffle, TakesListsOfAnyItemType) {
    Random source(3);
    std::vector<std::string> words{"a", "b", "c", "d"};
    MyExtensions::Shuffle(words, source);
    EXPECT_TRUE(std::is_permutation(words.begin(), words.end(),
                                    std::vector<std::string>{"a", "b", "c", "d"}.begin()));

    // Move-only items: a shuffle that copied would not compile, and the sum 0+1+2+3+4 = 10 shows
    // that each pointer survived.
    std::vector<std::unique_ptr<int>> owned;
    for (int i = 0; i < 5; ++i) owned.push_back(std::make_unique<int>(i));
    MyExtensions::Shuffle(owned, source);
    int sum = 0;
    for (const auto& p : owned) sum += *p;
    EXPECT_EQ(sum, 10);

    // vector<bool> hands out proxy objects instead of bool&, so a swap written for plain
    // references would fail here.
    std::vector<bool> flags{true, false, false, false};
    MyExtensions::Shuffle(flags, source);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}
