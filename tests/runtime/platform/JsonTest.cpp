#include <gtest/gtest.h>

#include "runtime/platform/Json.h"

using namespace tritile;

namespace saves {

struct Booster {
    std::string kind = "undo";
    int count = 2;
    bool operator==(const Booster&) const = default;
};
TRITILE_JSON_RECORD(Booster, kind, count)

// Members deliberately out of alphabetical order, with defaults that differ from zero.
struct Progress {
    int level = 1;
    std::string name = "player";
    bool sound = true;
    float volume = 0.5f;
    std::uint8_t stars = 3;
    std::vector<int> tray;
    std::optional<int> best;
    std::array<int, 2> daily{7, 8};
    std::map<std::string, int> themes;
    Booster booster;
    std::vector<Booster> spare;
    Json extra;
    bool operator==(const Progress&) const = default;
};
TRITILE_JSON_RECORD(Progress, level, name, sound, volume, stars, tray, best, daily, themes, booster, spare,
                    extra)

}  // namespace saves

using saves::Booster;
using saves::Progress;

TEST(Json, WritesMembersInDeclarationOrder) {
    EXPECT_EQ(ToJsonText(Progress{}),
              R"({"level":1,"name":"player","sound":true,"volume":0.5,"stars":3,"tray":[],"best":null,)"
              R"("daily":[7,8],"themes":{},"booster":{"kind":"undo","count":2},"spare":[],"extra":null})");
}

TEST(Json, MembersMissingFromTheTextKeepTheirConstructedValues) {
    auto read = FromJsonText<Progress>(R"({"name":"Ana","booster":{"count":5},"unknown":[1,2],"level":4})");
    ASSERT_TRUE(read);
    Progress expected;
    expected.name = "Ana";
    expected.level = 4;
    expected.booster.count = 5;  // the nested record keeps its own kind
    EXPECT_EQ(*read, expected);
    EXPECT_EQ(FromJsonText<Progress>("{}"), Progress{});
    // Elements of a list start from the element's constructed value too.
    auto spare = FromJsonText<Progress>(R"({"spare":[{"count":9},{}]})");
    ASSERT_TRUE(spare);
    EXPECT_EQ(spare->spare, (std::vector<Booster>{{"undo", 9}, {"undo", 2}}));
}

TEST(Json, RejectsTextThatIsNotJsonOrDoesNotFit) {
    const char* cases[] = {
        "",                           // not JSON at all
        "{",                          //
        R"({"level":1,})",            // trailing comma
        R"({"level":1} {})",          // trailing text
        "// note\n{}",                // comments
        "[]",                         // a list where a record belongs
        "null",                       //
        R"("level")",                 //
        R"({"level":"3"})",           // a string for a number
        R"({"level":true})",          // a boolean for a number
        R"({"level":1.5})",           // a fraction for a whole number
        R"({"level":4294967296})",    // beyond int
        R"({"stars":300})",           // beyond uint8
        R"({"stars":-1})",            //
        R"({"volume":1e300})",        // beyond float
        R"({"sound":1})",             // a number for a boolean
        R"({"name":null})",           // null where only optionals may be null
        R"({"tray":{}})",             //
        R"({"tray":[1,"2"]})",        // one bad element spoils the list
        R"({"daily":[1]})",           // a fixed-size list of another size
        R"({"themes":{"sea":"1"}})",  //
        R"({"booster":[]})",          //
        R"({"booster":{"count":false}})",
        R"({"spare":[{"kind":3}]})",
    };
    for (const char* text : cases) EXPECT_EQ(FromJsonText<Progress>(text), std::nullopt) << text;
}

TEST(Json, RoundTripsEveryKindOfMember) {
    Progress p;
    p.level = -42;
    p.name = "Zoë \"the\" 🐝\n";
    p.sound = false;
    p.volume = 0.25f;
    p.stars = 255;
    p.tray = {3, 1, 2};
    p.best = 17;
    p.daily = {0, -1};
    p.themes = {{"sea", 2}, {"forest", 0}};
    p.booster = {"shuffle", 0};
    p.spare = {{"magnet", 1}};
    p.extra = Json::parse(R"({"z":1,"a":[true,null]})");
    const std::string text = ToJsonText(p);
    EXPECT_EQ(FromJsonText<Progress>(text), p) << text;
    EXPECT_NE(text.find(R"("extra":{"z":1,"a":[true,null]})"), std::string::npos) << text;
}

TEST(Json, WritesInvalidUtf8WithoutThrowing) {
    Booster b{"bad \xff\xfe bytes", 1};
    std::string text;
    EXPECT_NO_THROW(text = ToJsonText(b));
    auto read = FromJsonText<Booster>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, "bad \xEF\xBF\xBD\xEF\xBF\xBD bytes");
}

TEST(Json, ReadsPlainValuesAsStrictlyAsRecords) {
    EXPECT_EQ(FromJsonText<std::vector<int>>("[1, 2, 3]"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(FromJsonText<std::vector<int>>("[1, true]"), std::nullopt);
    EXPECT_EQ(FromJsonText<double>("2"), 2.0);
    auto none = FromJsonText<std::optional<int>>("null");
    ASSERT_TRUE(none);  // read, and read as empty
    EXPECT_FALSE(none->has_value());
    EXPECT_EQ(FromJson<Booster>(Json::parse(R"({"kind":"x"})")), (Booster{"x", 2}));
}
