/*
 * Checks the text form of an array wrapped in a one-key record, in both directions. Writing is
 * compared as whole strings; reading is compared as an optional, so unreadable text (nullopt)
 * stays distinct from an empty array.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/JsonArray.h"

using namespace tritile;

namespace {

struct Stat {
    std::string name;
    int stars = 0;
    bool operator==(const Stat&) const = default;
};
// Found by argument-dependent lookup, so it must stay in Stat's namespace. The ordered json keeps
// name before stars in the expected text.
void to_json(nlohmann::ordered_json& j, const Stat& s) {
    j = {{"name", s.name}, {"stars", s.stars}};
}
void from_json(const nlohmann::ordered_json& j, Stat& s) {
    j.at("name").get_to(s.name);
    j.at("stars").get_to(s.stars);
}

}  // namespace

TEST(JsonArray, WritesTheWrapperRecord) {
    EXPECT_EQ(JsonArray::ToJson(std::vector<int>{3, 17}), R"({"private_ad":[3,17]})");
    EXPECT_EQ(JsonArray::ToJson(std::vector<int>{}), R"({"private_ad":[]})");
    EXPECT_EQ(JsonArray::ToJson(std::vector<Stat>{{"1", 3}}), R"({"private_ad":[{"name":"1","stars":3}]})");
}

TEST(JsonArray, RoundTrips) {
    const std::vector<int> numbers{3, 17, -4};
    EXPECT_EQ(JsonArray::FromJson<int>(JsonArray::ToJson(numbers)), numbers);
    EXPECT_EQ(JsonArray::FromJson<int>(JsonArray::ToJson(std::vector<int>{})), std::vector<int>{});
    const std::vector<std::string> words{"", "héllo", "a\"b"};
    EXPECT_EQ(JsonArray::FromJson<std::string>(JsonArray::ToJson(words)), words);
    const std::vector<Stat> stats{{"1", 3}, {"2", 0}};
    EXPECT_EQ(JsonArray::FromJson<Stat>(JsonArray::ToJson(stats)), stats);
}

TEST(JsonArray, ReportsUnreadableText) {
    // Some of these parse as JSON but have the wrong shape: no object around the array, a number
    // or null under the key, or a string among ints.
    for (const char* text : {"", "not json", "[3,17]", "17", R"({"private_ad":5})", R"({"private_ad":["x"]})",
                             R"({"private_ad":[3,)", R"({"private_ad":null})"}) {
        EXPECT_EQ(JsonArray::FromJson<int>(text), std::nullopt) << text;
    }
    // at() throws on the missing stars key, which must surface as nullopt.
    EXPECT_EQ(JsonArray::FromJson<Stat>(R"({"private_ad":[{"name":"1"}]})"), std::nullopt);
}

TEST(JsonArray, ARecordWithoutTheArrayReadsAsEmpty) {
    EXPECT_EQ(JsonArray::FromJson<int>("{}"), std::vector<int>{});
    EXPECT_EQ(JsonArray::FromJson<int>(R"({"other":1})"), std::vector<int>{});
}
